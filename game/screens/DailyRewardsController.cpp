/*
 * Shows the reward ladder and pays the due prize when the player claims it. Prepare chooses
 * between the ladder and a disconnected message by allowDailyReward, and keeps the server time
 * that a later claim is stamped with. The day rules and payouts are left to the daily functions,
 * with SessionManager holding the state they share.
 */
#include "game/screens/DailyRewardsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Window.h"
#include "game/meta/TimeManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {
void Show(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
// Taking the source as a member pointer lets callers name a sound without first checking that the
// AudioManager exists.
void Play(AudioManager* audio, AudioSource* AudioManager::*source) {
    if (audio && audio->*source) (audio->*source)->Play();
}
}  // namespace

void DailyRewardsController::Prepare() {
    // The set-up happens once, so later openings show the same server time and colours.
    if (prepared_) return;
    prepared_ = true;
    sesMan = scene().Find<SessionManager>(true);
    audioManager = scene().Find<AudioManager>(true);
    timeManager = scene().Find<TimeManager>(true);
    for (auto& t : ticks) Show(t.Get(), false);
    if (sesMan && sesMan->allowDailyReward) {
        if (Image* b = drButton.Get()) b->color = Color{0, 1, 0, 1};
        if (timeManager) serverCurrentTime = timeManager->GetServerTime();
        Show(disconnectedText.Get(), false);
        // Must come before RewardIsObtainable, which colours the ladder from the day updated here.
        GetCurrentDate();
        RewardIsObtainable();
    } else {
        Show(ladder.Get(), false);
        for (auto& r : rewards)
            if (Image* img = r.Get()) Show(img->gameObject(), false);
        if (Image* b = drButton.Get()) b->color = Color{1, 0, 0, 1};
        if (Text* t = buttonText.Get()) t->text = "OK";
        Show(disconnectedText.Get(), true);
        Log::Info("Code Reached");
    }
}

void DailyRewardsController::GetCurrentDate() {
    if (sesMan) daily::UpdateDay(*sesMan, serverCurrentTime);
}

void DailyRewardsController::RewardIsObtainable() {
    if (!sesMan) return;
    Show(ladder.Get(), true);
    for (auto& r : rewards)
        if (Image* img = r.Get()) Show(img->gameObject(), true);
    if (Text* t = buttonText.Get()) t->text = "CLAIM!";
    // Paints everything unavailable first, then the past days and today over it. On day 4, indexes
    // 0 to 2 become obtained with ticks and index 3 becomes today.
    for (auto& r : rewards)
        if (Image* img = r.Get()) img->color = unavailable;
    const int32_t day = sesMan->dailyRewardDate;
    for (int32_t d = 1; d < day && d <= daily::kDays; ++d) {
        if (Image* img = rewards[static_cast<size_t>(d - 1)].Get()) img->color = obtained;
        Show(ticks[static_cast<size_t>(d - 1)].Get(), true);
    }
    Log::Info("{}", day);
    if (day >= 1 && day <= daily::kDays)
        if (Image* img = rewards[static_cast<size_t>(day - 1)].Get()) img->color = today;
}

void DailyRewardsController::OpenMainWindow() {
    ++timesOpened;
    // Comes before opening, so the window appears with its content already set.
    Prepare();
    if (Window* w = mainWindow.Get()) w->Open();
}

void DailyRewardsController::ClaimButtonOnClick() {
    // A claim may arrive before Prepare has looked the session up.
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!sesMan) return;
    Log::Info("is daily reward allowed {}", sesMan->allowDailyReward ? "True" : "False");
    // The same button serves as "OK" in the disconnected view, so the window closes in either
    // case.
    CloseWindow();
    if (!sesMan->allowDailyReward) {
        Play(audioManager, &AudioManager::buttonClick);
        return;
    }
    // The claim is marked before GiveReward because that method saves; its record then holds both
    // the prize and the claim.
    sesMan->lastClaimed = serverCurrentTime;
    sesMan->isTodayRewardEarned = true;
    GiveReward();
    Play(audioManager, &AudioManager::earnWindow);
    sesMan->SavePlayer();
}

void DailyRewardsController::GiveReward() {
    if (!sesMan) return;
    // The ladder day stays as it is here; UpdateDay moves it on when a later server day is seen.
    daily::Pay(*sesMan, sesMan->dailyRewardDate);
    Play(audioManager, &AudioManager::heavenly);
    sesMan->SavePlayer();
}

// Unlike CloseMainWindow, this also switches off the controller's own object.
void DailyRewardsController::CloseWindow() {
    if (Window* w = mainWindow.Get(); w && w->IsOpen()) w->Close();
    gameObject()->SetActive(false);
}

void DailyRewardsController::CloseMainWindow() {
    if (Window* w = mainWindow.Get(); w && w->IsOpen()) w->Close();
}

}  // namespace velmora
