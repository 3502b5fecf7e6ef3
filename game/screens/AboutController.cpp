/*
 * Fills in the about window as it opens, and closes it through a delayed call so that the closing
 * clip has time to show.
 */
#include "game/screens/AboutController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

AboutController::AboutController() {
    // BackButton schedules the close under this name, so the two strings must stay the same.
    Handle("CloseGameObject", [this] { Close(); });
}

void AboutController::OnOpen() {
    if (versionText) versionText->text = "version " + application().version;
    if (donateButton) {
        donateButton->interactable = !donationAddress.empty();
        // A button that cannot be pressed looks it: its label fades with it.
        if (auto* label = donateButton->gameObject()->GetComponentInChildren<Text>(true))
            label->color = label->color.WithAlpha(donateButton->interactable ? 1.0f : 0.45f);
    }
}

void AboutController::DonateButton() {
    // OnOpen sets the button's state only once per call, so the address is tested again at the
    // press.
    if (donationAddress.empty()) {
        Log::Warn("No donation page is set");
        return;
    }
    application().OpenURL(donationAddress);
}

void AboutController::BackButton() {
    if (aboutAnim) aboutAnim->SetTrigger("Back");
    Invoke("CloseGameObject", 0.3f);
}

}  // namespace velmora
