// GameManager: the one prompt of the first menu after a launch. A player caught moving the
// device clock gets the penalty window (a silent first strike, then a warning, then a deduction,
// and round again); else today's daily reward opens; else, after enough app starts, the game asks
// to be rated.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/AudioManager.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

constexpr int32_t kPenaltyWarning = 0, kPenaltyHalf = 1, kPenaltyFixed = 2;
// Above this balance the deduction is a fixed amount instead of half.
constexpr int32_t kHalfPenaltyLimit = 20000;
constexpr int32_t kFixedPenalty = 10000;
// App starts counted before the rating prompt is offered (more than this many).
constexpr int32_t kOpeningsBeforeRating = 8;

void Play(AudioSource* s) {
    if (s) s->Play();
}

// The menu came in before this launch's clock check had its answer (the title clip brings it in
// a few hundredths of a second after start): the prompt is chosen once the check is over, online
// or not, so that a clock moved before this launch meets its penalty now and the rating prompt
// counts this opening.
Routine ChooseAfterValidation(GameManager* gm) {
    co_await WaitUntil{[gm] {
        const ChocoTimeController* c = gm->ctc.Get();
        return !c || c->isGameInitialized;
    }};
    gm->DailyRewardOrFlag();
}

}  // namespace

const char* GameManager::PenaltyMessage(int32_t id) {
    switch (id) {
        case kPenaltyWarning:
            return "An attempt to cheat\nby changing\ndevice time has\nbeen detected.\nThis time "
                   "no penalty\nwill be incurred.\nNext violation will cause\na serious penalty.";
        case kPenaltyHalf:
            return "An attempt to cheat\nby changing\ndevice time\nhas been detected.\nHalf of "
                   "your Wapples\nwill be deducted.\nPlease play fairly and\nresponsibly next "
                   "time.";
        default:
            return "An attempt to cheat\nby changing\ndevice time\nhas been detected.\n10000 "
                   "Wapples will\nbe deducted.\nPlease play fairly and\nresponsibly next time.";
    }
}

void GameManager::DailyRewardOrFlag() {
    if (GameObject* container = dailyRewardWindow.Get()) container->SetActive(true);
    ChocoTimeController* c = ctc.Get();
    if (!c || !c->isWalkFirst || !sesMan) return;
    if (!c->isGameInitialized) {
        StartRoutine(ChooseAfterValidation(this));
        return;
    }
    // The clock warning is up: the choice waits for the next time the menu comes in.
    if (sesMan->isWarningOpen) return;
    DailyRewardsController* daily = nullptr;
    if (GameObject* container = dailyRewardWindow.Get())
        daily = container->GetComponent<DailyRewardsController>();
    // The ladder counts the server's days first, so a reward claimed yesterday is offered today.
    if (daily) daily->Prepare();
    if (sesMan->isFlagged) {
        SendPenalty();
    } else if (!sesMan->isTodayRewardEarned) {
        Log::Info("Daily Reward Opening");
        if (daily) daily->OpenMainWindow();
        if (audioManager) Play(audioManager->buttonClick);
    } else if (!sesMan->hasRated && sesMan->timesOpened > kOpeningsBeforeRating) {
        Open(playRatingWindow);
        sesMan->timesOpened = 0;
        if (audioManager) Play(audioManager->buttonClick);
    }
    c->isWalkFirst = false;
}

void GameManager::SendPenalty() {
    if (!sesMan) return;
    if (sesMan->warningCount == 0) {
        // The first strike is only counted.
        sesMan->isFlagged = false;
        sesMan->warningCount = 1;
        sesMan->SavePlayer();
        return;
    }
    Open(penaltyWindow);
    if (audioManager) Play(audioManager->buttonClick);
    if (sesMan->warningCount == 1)
        penaltyID = kPenaltyWarning;
    else
        penaltyID = sesMan->totalWapples <= kHalfPenaltyLimit ? kPenaltyHalf : kPenaltyFixed;
    if (Window* w = penaltyWindow.Get())
        if (Text* message = w->gameObject()->GetComponentInChildren<Text>(true))
            message->text = PenaltyMessage(penaltyID);
}

void GameManager::PenaltyConfirm() {
    Close(penaltyWindow);
    if (audioManager) Play(audioManager->buttonClick);
    if (!sesMan) return;
    if (penaltyID == kPenaltyWarning) {
        sesMan->isFlagged = false;
        sesMan->warningCount += 1;
        sesMan->SavePlayer();
        return;
    }
    if (topBarAnim) topBarAnim->SetTrigger("Wapple Enlarge");
    // Half rounds toward zero, so the player keeps the larger half.
    sesMan->WappleAdjust(penaltyID == kPenaltyHalf ? -(sesMan->totalWapples / 2) : -kFixedPenalty);
    Invoke("FinishWappleReduction", 1.0f, [this] { FinishWappleReduction(); });
    if (audioManager) Play(audioManager->deniedButton);
    sesMan->warningCount = 0;
    sesMan->isFlagged = false;
    sesMan->SavePlayer();
}

void GameManager::FinishWappleReduction() {
    if (topBarAnim) topBarAnim->SetTrigger("Undo Enlarge");
}

void GameManager::RatingYesOnClick() {
    application().OpenURL(storeAddress + application().identifier);
    Close(playRatingWindow);
    if (sesMan) sesMan->hasRated = true;
    if (audioManager) Play(audioManager->buttonClick);
    if (sesMan) sesMan->SavePlayer();
}

void GameManager::RatingNoOnClick() {
    Close(playRatingWindow);
    if (sesMan) {
        sesMan->hasRated = true;
        sesMan->SavePlayer();
    }
    if (audioManager) Play(audioManager->buttonClick);
}

void GameManager::RatingLaterOnClick() {
    Close(playRatingWindow);
    if (audioManager) Play(audioManager->buttonClick);
}

}  // namespace velmora
