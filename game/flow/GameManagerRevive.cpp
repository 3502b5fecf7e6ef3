// GameManager: the revive prompt after the last life, the end of a run (the quests window, then
// the result window), and the energy gate: the no-choco window and its two ways to a choco.
#include <fmt/format.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/screens/StoreController.h"
#include "game/services/RewardCode.h"
#include "game/session/ScoreLabel.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

constexpr const char* kResumeText = "GRAVITY RESUMES IN\n";
constexpr float kRevivalTick = 0.01f;

void Play(AudioSource* s) {
    if (s) s->Play();
}
void Stop(AudioSource* s) {
    if (s) s->Stop();
}
void Fire(Animator* a, const char* trigger) {
    if (a) a->SetTrigger(trigger);
}
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void Show(const Ref<GameObject>& o, bool shown) {
    Show(o.Get(), shown);
}

}  // namespace

// ---- The revive prompt -----------------------------------------------------------------------

float GameManager::RevivePrice() const {
    const int32_t count = sesMan ? sesMan->reviveCount : 1;
    return std::pow(2.0f, static_cast<float>(count - 1));
}

void GameManager::StartRevivalCountdown() {
    // One timer at a time: every path that starts it (the prompt, the OK of a failed video)
    // replaces the one that may still run, so the bar never drains twice as fast.
    CancelInvoke(timers::RevivalCountdown);
    InvokeRepeating(timers::RevivalCountdown, 0, kRevivalTick);
}

void GameManager::PromptRevive() {
    if (!sesMan || isReviving || isGameOver) return;
    // The last life was lost and then the game was paused (its window, its countdown, a
    // restart's countdown): the prompt waits for the run to go on, so it never opens under the
    // pause window or a countdown that would resume the run beside it.
    if (isGamePaused || isGameRestarting) {
        revivePromptHeld_ = true;
        return;
    }
    revivePromptHeld_ = false;
    sesMan->reviveCount += 1;
    if (reviveAdButton)
        if (auto* b = reviveAdButton->GetComponent<Button>())
            b->interactable = sesMan->reviveAd < maxVideoRevives;
    isReviving = true;
    if (reviveCost) reviveCost->text = fmt::format("{}", RevivePrice());
    reviveTimer = initialreviveTimer;
    if (reviveSlider) reviveSlider->SetValue(1);
    isGamePaused = true;
    Open(reviveWindow);
    Show(pauseButton, false);
    Fire(topBarAnim, triggers::Enter);
    StartRevivalCountdown();
}

void GameManager::RevivalCountdown() {
    if (reviveTimer <= 0) {
        CancelRevival();
        return;
    }
    reviveTimer -= kRevivalTick;
    if (reviveSlider && initialreviveTimer > 0)
        reviveSlider->SetValue(reviveTimer / initialreviveTimer);
}

void GameManager::CancelRevival() {
    // Only the open prompt can be declined: the Back key during the countdown of a revive
    // already paid for would otherwise end the run under a countdown that still resumes it.
    if (IsInvoking(timers::CountdownBeginsAfterResume)) return;
    CancelInvoke(timers::RevivalCountdown);
    Close(reviveWindow);
    Close(reviveAdFailWindow);
    isReviving = false;
    reviveTimer = initialreviveTimer;
    if (sesMan && sesMan->doubleState) sesMan->DoubleMultiplier(false, 2);
    isGameOver = true;
    // The top level has no quests to show: the result window comes at once.
    if ((sesMan && sesMan->gameMultiplier == kTopLevel) || !questsWindow)
        EndGame();
    else
        Open(questsWindow);
}

bool GameManager::ReviveOffered() const {
    return isReviving && IsOpen(reviveWindow) && !IsInvoking(timers::CountdownBeginsAfterResume);
}

void GameManager::CancelPendingRevivePrompt() {
    CancelInvoke(timers::PromptRevive);
    revivePromptHeld_ = false;
}

void GameManager::CupcakeRevival() {
    // The cupcakes are taken only for a revive that happens.
    if (!sesMan || !ReviveOffered()) return;
    const float price = RevivePrice();
    if (price <= static_cast<float>(sesMan->cupcake)) {
        sesMan->CupcakeAdjust(-static_cast<int32_t>(price));
        Revive(false);
        return;
    }
    // The note fades out by itself; the prompt and its timer go on.
    Show(brokeText, true);
    if (brokeText) Fire(brokeText->GetComponent<Animator>(), "Show");
    if (audioManager) Play(audioManager->deniedButton);
}

void GameManager::Revive(bool isFromAd) {
    // Only from an open prompt: a late video reward after a decline or during the countdown
    // must not start a second countdown.
    if (!ReviveOffered()) return;
    if (audioManager) Play(audioManager->purchase);
    if (isFromAd && sesMan) sesMan->reviveAd += 1;
    Fire(topBarAnim, triggers::Exit);
    CancelInvoke(timers::RevivalCountdown);
    Close(reviveWindow);
    Close(reviveAdFailWindow);

    Show(countdown, true);
    countdownSeconds = 3;
    if (countdownText) countdownText->text = kResumeText + Decimal(countdownSeconds);
    if (wafer) {
        wafer->transform()->SetPosition(waferDefaultPosition);
        wafer->transform()->SetEulerAngles(waferDefaultRotation);
    }
    // Not a new run: the score and the run's wapples stay; the power-ups end. The session's
    // reset also clears its count of video revives; a run keeps that count across its
    // revives, so that the cap on video revives holds for the whole run.
    if (sesMan) {
        const int32_t videoRevives = sesMan->reviveAd;
        sesMan->RestartGame();
        sesMan->reviveAd = videoRevives;
    }
    // Its last step rearms the wafer and starts the light-speed burst, since isReviving is set.
    InvokeRepeating(timers::CountdownBeginsAfterResume, 1, 1);
}

void GameManager::AdsRevival() {
    Revive(false);
}

void GameManager::ReviveWithAdStart() {
    CancelInvoke(timers::RevivalCountdown);
    reviveTimer = initialreviveTimer;
    if (reviveSlider) reviveSlider->SetValue(1);
}

void GameManager::ReviveWithAdFail() {
    if (reviveFailText) reviveFailText->text = "Video unavailable!\nYou might be offline";
    Open(reviveAdFailWindow);
    if (audioManager) Play(audioManager->deniedButton);
}

void GameManager::ReviveWithAdSkip() {
    if (reviveFailText) reviveFailText->text = "Video skipped!\nRevival Cancelled";
    Open(reviveAdFailWindow);
    if (audioManager) Play(audioManager->deniedButton);
}

void GameManager::AdFailButtonClick() {
    Close(reviveAdFailWindow);
    if (audioManager) Play(audioManager->buttonClick);
    if (isReviving) StartRevivalCountdown();
}

// ---- Game over -------------------------------------------------------------------------------

void GameManager::EndGame() {
    if (audioManager) {
        Stop(audioManager->superspeed);
        Stop(audioManager->headstart);
    }
    Open(gameoverWindow);
    Show(scorePanel, false);
    if (audioManager) {
        Play(audioManager->gameOver);
        Stop(audioManager->gameplayMusic);
    }
    if (sesMan) sesMan->SetGameOverContent();
}

// ---- The energy gate -------------------------------------------------------------------------

void GameManager::ChocoBuyBack() {
    Close(noChocoWindow);
}

void GameManager::BuyChocoWithCupcake() {
    if (!sesMan) return;
    if (sesMan->cupcake != 0) {
        // A full bar has no room for the choco: the cupcake is not taken for nothing.
        if (sesMan->choco >= sesMan->maxChoco) return;
        sesMan->CupcakeAdjust(-1);
        BuyChocoSuccess();
        return;
    }
    if (chocoRejectionText) chocoRejectionText->text = "No Cupcakes left!\nWatch video instead";
    Open(rejectionWindow);
    Show(darkBackground, false);
}

void GameManager::BuyChocoSuccess() {
    if (!sesMan || sesMan->choco >= sesMan->maxChoco) return;
    sesMan->ChocoAdjust(1);
    Log::Info("Choco Added");
    sesMan->cachedChocoAmount += 1;
    sesMan->SavePlayer();
    if (audioManager && audioManager->purchase)
        audioManager->purchase->PlayOneShot(audioManager->purchase->clip);
}

void GameManager::CancelRejection() {
    Close(rejectionWindow);
    Show(darkBackground, true);
}

void GameManager::BuyChocoWithAdFail() {
    // The store reports its own failed videos, over the store.
    if (IsOpen(storeWindow)) {
        if (auto* store = dynamic_cast<StoreController*>(storeWindow.Get()))
            store->ChocoVideoFailed("Video unavailable!\nYou might be offline");
        return;
    }
    if (chocoRejectionText) chocoRejectionText->text = "Video unavailable!\n You might be offline";
    Open(rejectionWindow);
    Show(darkBackground, false);
}

void GameManager::BuyChocoWithAdSkipped() {
    if (IsOpen(storeWindow)) {
        if (auto* store = dynamic_cast<StoreController*>(storeWindow.Get()))
            store->ChocoVideoFailed("Video skipped!\nChoco not awarded");
        return;
    }
    if (chocoRejectionText) chocoRejectionText->text = "Video skipped!\nChoco not awarded";
    Open(rejectionWindow);
    Show(darkBackground, false);
}

}  // namespace velmora
