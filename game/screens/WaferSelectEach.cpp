/*
 * Sets one tile's look and its response to presses from the session's ownership list. OnEnable
 * finds its two controllers once, then reads ownership again on each call, so a wafer gained since
 * then shows.
 */
#include "game/screens/WaferSelectEach.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/screens/SelectionController.h"
#include "game/session/SessionManager.h"

namespace velmora {

void WaferSelectEach::OnEnable() {
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!selCon) selCon = gameObject()->GetComponentInParent<SelectionController>();
    if (!sesMan || !selCon) return;
    const auto& owned = sesMan->isWaferObtained;
    // An ID outside the list counts as not owned.
    obtained = ID >= 0 && ID < static_cast<int32_t>(owned.size()) && owned[static_cast<size_t>(ID)];
    // A negative ID would wrap to a huge index here, but id is used only when obtained is true,
    // which requires a valid ID.
    const size_t id = static_cast<size_t>(ID);
    Image* tile = GetComponent<Image>();
    if (obtained) {
        if (tile) tile->color = selCon->unselectedWafer;
        if (childWafer && id < selCon->waferColors.size())
            childWafer->color = selCon->waferColors[id];
    } else {
        if (tile) tile->color = selCon->unobtainedWafer;
        if (childWafer) childWafer->color = selCon->unobtainedWafer;
    }
    if (auto* button = GetComponent<Button>()) button->interactable = obtained;
    if (auto* feedback = GetComponent<ButtonBehaviour>()) feedback->SetEnabled(obtained);
}

}  // namespace velmora
