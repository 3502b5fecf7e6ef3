/*
 * Runs the boost offer from the moment the panel is enabled until it is switched off. A click goes
 * through Pay, which charges the stock or a cupcake, and a paid click starts the boost in the
 * session and redraws the counts. Update measures the offer's time and ends it through CloseOffer,
 * whose clip finishes in SetInactive. OnEnable resets the timer and the closing flag, while
 * SetInactive makes the buttons usable again.
 */
#include "game/session/BoostController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

void PlayOneShot(AudioSource* source) {
    if (source) source->PlayOneShot(source->clip);
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

BoostController::BoostController() {
    // Registered by name so that the closing clip can call it.
    Handle("SetInactive", [this] { SetInactive(); });
}

void BoostController::Start() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    // A label that is already wired wins; otherwise it is searched for below the badge.
    if (!headstartText && headstartAmount)
        headstartText = headstartAmount->GetComponentInChildren<Text>(true);
    if (!doubleWapplesText && doubleWapplesAmount)
        doubleWapplesText = doubleWapplesAmount->GetComponentInChildren<Text>(true);
    SetValues();
}

void BoostController::OnEnable() {
    // A new run's offer: its time starts again, and the badges show today's stock.
    offered_ = 0;
    closing_ = false;
    Show(brokeText, false);
    // On the first enable sesMan may still be null; Start then fills the values itself.
    if (sesMan) SetValues();
}

// For each boost exactly one of the two marks is asked for: the count badge with stock left, the
// paid mark at zero.
void BoostController::SetValues() {
    if (!sesMan) return;
    const int32_t headstarts = sesMan->headstartsCount;
    Show(headstartAmount, headstarts != 0);
    Show(paidHeadstart, headstarts == 0);
    if (headstartText) headstartText->text = std::to_string(headstarts);
    const int32_t doubles = sesMan->doubleWapplesCount;
    Show(doubleWapplesAmount, doubles != 0);
    Show(paidDoubleWapples, doubles == 0);
    if (doubleWapplesText) doubleWapplesText->text = std::to_string(doubles);
}

// The member pointers let one routine serve both boosts. With 3 in stock it leaves 2 and touches
// no cupcake; with 0 in stock and 5 cupcakes it leaves 4 cupcakes; with neither it refuses and the
// button stays usable.
bool BoostController::Pay(int32_t SessionManager::*stock, void (SessionManager::*adjust)(int32_t),
                          Button* button) {
    if (sesMan->*stock != 0) {
        (sesMan->*adjust)(-1);
        if (button) button->interactable = false;
        return true;
    }
    if (sesMan->cupcake != 0) {
        if (button) button->interactable = false;
        sesMan->CupcakeAdjust(-1);
        return true;
    }
    Refuse();
    return false;
}

void BoostController::HeadstartOnClick() {
    if (!sesMan) return;
    if (Pay(&SessionManager::headstartsCount, &SessionManager::HeadstartAdjust,
            headstartButton.Get())) {
        sesMan->HeadstartStart();
        if (audioManager) PlayOneShot(audioManager->powerupOn);
    }
    // Runs after a refusal too, and after a purchase shows the stock that is left.
    SetValues();
}

void BoostController::DoubleWapplesOnClick() {
    if (!sesMan) return;
    if (Pay(&SessionManager::doubleWapplesCount, &SessionManager::DoubleWapplesAdjust,
            doubleWapplesButton.Get())) {
        sesMan->DoubleWappleStart();
        if (audioManager) PlayOneShot(audioManager->powerupOn);
    }
    SetValues();
}

void BoostController::Refuse() {
    // Nothing is charged, and the button can be pressed again.
    if (brokeText) {
        brokeText->SetActive(true);
        if (auto* anim = brokeText->GetComponent<Animator>()) anim->SetTrigger("Show");
    }
    if (audioManager) PlayOneShot(audioManager->deniedButton);
}

void BoostController::SetInactive() {
    gameObject()->SetActive(false);
    // Pay disabled the buttons, and OnEnable does not restore them, so without this a boost taken
    // once could not be taken in the next run.
    if (headstartButton) headstartButton->interactable = true;
    if (doubleWapplesButton) doubleWapplesButton->interactable = true;
}

void BoostController::CloseOffer() {
    // Update keeps asking to close on each unpaused frame once the time is up; the flag lets the
    // exit trigger fire once.
    if (closing_) return;
    closing_ = true;
    // The closing clip ends by calling SetInactive; without one the panel goes at once.
    auto* anim = GetComponent<Animator>();
    if (!anim || !anim->SetTrigger(triggers::Exit)) SetInactive();
}

void BoostController::Update() {
    if (application().developerAids && input().GetKeyDown(Key::Q) && sesMan) {
        // Without saving: a stock to try the panel with.
        sesMan->headstartsCount = 1;
        sesMan->doubleWapplesCount = 1;
    }
    if (!gameManager) return;
    // The run the offer belonged to is over (a crash, a restart): the panel goes at once.
    if (gameManager->isGameOver || gameManager->isGameRestarting || gameManager->isReviving) {
        // Tested before the pause check, so the panel also goes when the run ends while paused. It
        // skips the closing clip.
        SetInactive();
        return;
    }
    if (gameManager->IsGamePaused()) return;
    offered_ += time().deltaTime;
    // A button that is not wired makes this false, and then only the timer closes the offer.
    const bool bothTaken = headstartButton && !headstartButton->interactable &&
                           doubleWapplesButton && !doubleWapplesButton->interactable;
    if (offered_ >= offerSeconds || bothTaken) CloseOffer();
}

}  // namespace velmora
