#include "game/meta/ChocoTimeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/TimeManager.h"
#include "game/meta/TimeWindows.h"
#include "game/screens/AudioManager.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/services/OutsideServices.h"
#include "game/services/RewardRoutes.h"
#include "game/session/SessionManager.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notify/LocalNotifications.h"

namespace velmora {

ChocoTimeController::ChocoTimeController() = default;

void ChocoTimeController::Awake() {
    // The copy a reloaded screen brings is turned away: the one already living goes on.
    scene().KeepSingle(*this);
}

void ChocoTimeController::Start() {
    TakeOutsideServices();
    StartRoutine(StartUpRoutine());
}

void ChocoTimeController::TakeOutsideServices() {
    if (auto* outside = scene().Find<OutsideServices>(true)) {
        clock_ = outside->clock;
        notifications_ = outside->notifications;
    }
    if (!clock_) clock_ = std::make_shared<SystemDeviceClock>();
}

DateTime ChocoTimeController::DeviceUtcNow() const {
    return clock_ ? clock_->UtcNow() : DateTime::UtcNow();
}

DateTime ChocoTimeController::DeviceLocalNow() const {
    return clock_ ? clock_->LocalNow() : SystemDeviceClock().LocalNow();
}

TimeSpan ChocoTimeController::DeviceUtcOffset() const {
    return clock_ ? clock_->UtcOffset() : SystemDeviceClock().UtcOffset();
}

void ChocoTimeController::SetReferences() {
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    timeManager = scene().Find<TimeManager>(true);

    hourlyReward = scene().FindWithTag("HourlyReward");
    hourlyRewardPanel = hourlyReward ? hourlyReward->GetComponent<Image>() : nullptr;
    hourlyRewardButton = hourlyReward ? hourlyReward->GetComponent<Button>() : nullptr;
    hourlyRewardText = hourlyReward ? hourlyReward->GetComponentInChildren<Text>(true) : nullptr;

    GameObject* timer = scene().FindWithTag("ChocoTimer");
    chocoTimerSlider = timer ? timer->GetComponent<Slider>() : nullptr;
    if (auto* stack = scene().Find<WindowStack>(true)) {
        loadingScreen = stack->Get(rows::LoadingScreen);
        notSignedInWindow = stack->Get(rows::NotSignedInWindow);
        timeWarningWindow = stack->Get(rows::TimeWarningWindow);
        versionUpdateWindow = stack->Get(rows::VersionUpdateWindow);
    }
    ShowChocoTimer();
    // The loading screen is the blocker the ad managers put up while a video is on its way.
    if (auto* routes = scene().Find<RewardRoutes>(true))
        routes->SetBlocker<ChocoTimeController>(*this, [](ChocoTimeController& c, bool up) {
            if (Window* w = c.loadingScreen.Get()) up ? w->Open() : w->Close();
        });

    if (isGameInitialized) {
        if (sesMan && sesMan->isHourlyRewardAvailable)
            AddAvailability();
        else
            RemoveAvailability();
    }
}

void ChocoTimeController::AddAvailability() {
    if (hourlyRewardPanel) hourlyRewardPanel->color = availableColor;
    if (hourlyRewardText) hourlyRewardText->color = Color::Black();
    SetPressFeedback(true);
}

void ChocoTimeController::RemoveAvailability() {
    if (hourlyRewardPanel) hourlyRewardPanel->color = unavailableColor;
    if (hourlyRewardText) hourlyRewardText->color = Color::White();
    // The button still takes presses; the menu ignores them while the reward is not due.
    SetPressFeedback(false);
}

void ChocoTimeController::SetPressFeedback(bool on) {
    if (Button* b = hourlyRewardButton.Get())
        if (auto* feedback = b->GetComponent<ButtonBehaviour>()) feedback->SetEnabled(on);
}

void ChocoTimeController::SetHourlyText(const char* text) {
    if (hourlyRewardText) hourlyRewardText->text = text;
}

void ChocoTimeController::ShowChocoTimer() {
    if (!chocoTimerSlider) return;
    chocoTimerSlider->maxValue = static_cast<float>(kSecondsPerChoco);
    chocoTimerSlider->SetValueWithoutNotify(static_cast<float>(chocoTimerValue));
}

void ChocoTimeController::ShowTimeWarning() {
    if (timeWarningWindow) timeWarningWindow->Open();
    if (AudioManager* a = audioManager.Get(); a && a->buttonClick) a->buttonClick->Play();
    if (sesMan) sesMan->isWarningOpen = true;
}

void ChocoTimeController::Update() {
    // Developer shortcut: forget the time counted towards the hourly reward.
    if (application().developerAids && input().GetKeyDown(Key::L) && sesMan) {
        sesMan->passedTimeForHR = 0;
        sesMan->totalWhileOffline = TimeSpan{};
    }
    // On the desktop the game's own frame shows the reminders that come due while it is away;
    // in front of the player there is nothing to show, and no clock to read.
    if (notifications_ && !application().isFocused)
        notifications_->Deliver(DeviceLocalNow(), false);
}

void ChocoTimeController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus == focused_) return;
    focused_ = hasFocus;
    // Before the first check has finished there is nothing to pause or to check again.
    if (!isGameInitialized) return;
    if (hasFocus) {
        Log::Info("InApp");
        StartRoutine(StartUpRoutine());
        return;
    }
    if (GameManager* gm = gameManager.Get();
        gm && !gm->IsGamePaused() && !gm->isGameOver && !gm->isReviving && !gm->isGameRestarting)
        gm->PauseButtonClick();
    ScheduleReminders();
}

}  // namespace velmora
