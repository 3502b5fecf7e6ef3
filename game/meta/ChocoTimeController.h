#pragma once
// ChocoTimeController: the chocos that refill by themselves (one every 300 s of real time, up to
// the maximum), the hourly reward (claimable every 14400 s, checked against the time server),
// the reminders scheduled when the player leaves the game, and the start-up check that runs at
// every launch and every return: server time, energy catch-up, the three clock tests and, once
// per launch, the version check.
//
// One instance lives for the whole app: it survives returns to the title (the copy a reloaded
// screen brings is turned away) and binds to each new screen's widgets in SetReferences.
//
// Its parts are spread by concern: ChocoTimeController.cpp (instance, references, focus, keys),
// ChocoTimeControllerEnergy.cpp (catch-up and refill), ChocoTimeControllerHourly.cpp (countdown
// and claim), ChocoTimeControllerReminders.cpp, ChocoTimeControllerStartUp.cpp (the check).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class AudioManager;
class Button;
class DeviceClock;
class GameManager;
class GameObject;
class Image;
class LocalNotifications;
class SessionManager;
class Slider;
class Text;
class TimeManager;
class Window;

class ChocoTimeController : public Component {
  public:
    static constexpr int32_t kSecondsPerChoco = 300;
    static constexpr int32_t kHourlyRewardSeconds = 14400;

    // Launch and energy state.
    bool isGameInitialized = false;
    bool isWalkFirst = true;
    bool isCurrentlyOnline = false;
    int32_t chocoTimerValue = 0;
    bool isOnlineOnStart = false;
    // Seconds by which the device clock may disagree with the last check or the server before
    // the player counts as having moved it; a tuning value of the screen.
    int32_t timeTolerance = 60;
    DateTime serverCurrentTime;

    // Views of the current screen, bound by SetReferences.
    Ref<Slider> chocoTimerSlider;
    Ref<GameObject> hourlyReward;
    Ref<Image> hourlyRewardPanel;
    Ref<Button> hourlyRewardButton;
    Ref<Text> hourlyRewardText;
    Color availableColor = Color::Hex(0xB8A6C8);    // (184, 166, 200)
    Color unavailableColor = Color::Hex(0x514957);  // (81, 73, 87)
    // Taken from the window stack by their rows; the magic wheel the claim opens is
    // GameManager's magicWheelWindow.
    Ref<Window> loadingScreen, notSignedInWindow;
    Ref<Window> timeWarningWindow, versionUpdateWindow;

    // Controllers of the current screen.
    Ref<SessionManager> sesMan;
    Ref<TimeManager> timeManager;
    Ref<AudioManager> audioManager;
    Ref<GameManager> gameManager;

    ChocoTimeController();

    // Binds to the current screen's controllers and widgets.
    void SetReferences();
    void AddAvailability();
    void RemoveAvailability();
    // Step routine of the hourly claim; GameManager runs it when the reward is claimable.
    Routine HourlyRewardOnClick();
    void ShowTimeWarning();
    Routine ChocoTimeCounter();
    Routine CountdownHourlyReward();
    // Brings the chocos up to date from the time since the last check, `now` the device's UTC
    // reading at the start of the check.
    void CatchUpEnergy(DateTime now);
    // After the check has moved the last start to the server time: is the hourly reward due?
    void CheckHourlyRewardAtStart();
    // The start-up check: fetch the server time, then InitializeApp.
    Routine StartUpRoutine();
    Routine InitializeApp();
    // The three reminders of a focus loss.
    void ScheduleReminders();

    // The device's clock, as the check and the timers read it.
    DateTime DeviceUtcNow() const;
    DateTime DeviceLocalNow() const;
    TimeSpan DeviceUtcOffset() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    // The time the device counted since the last trusted server time, over the checks so far
    // (the largest duration while flagged, when the count is not kept).
    TimeSpan DeviceCountSinceLastOnline() const;
    void ShowChocoTimer();
    void SetHourlyText(const char* text);
    void SetPressFeedback(bool on);
    void TakeOutsideServices();

    std::shared_ptr<DeviceClock> clock_;
    std::shared_ptr<LocalNotifications> notifications_;
    bool focused_ = true;  // the last focus state delivered, so a repeated event changes nothing
    // The hourly countdown runs from the first check that reached the server, launch or return.
    bool countdownStarted_ = false;
};

}  // namespace velmora
