#pragma once
// GameHarness: the real game screen on the headless backend, for tests. Each harness has its own
// data folder (a fresh temporary one unless given), a seeded random source, a device clock the
// test sets, and finds the screen's controllers again after every return to the title.
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/DateTime.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/TestServices.h"

namespace velmora {
class AudioManager;
class ChocoTimeController;
class SaveFiles;
class GameManager;
class GameServicesManager;
class RecordingGameService;
class LocalFallbackNetwork;
class LocalPrimaryNetwork;
class LocalVideoNetwork;
struct LocalAdNetworks;
class SessionManager;
class TimeManager;
}  // namespace velmora

namespace velmora::test {

// Where the widgets of the screen are, for Click, Label and Shown.
namespace paths {
inline constexpr const char* Play = "Canvas/Menu/Buttons/PlayButton";
inline constexpr const char* WaferButton = "Canvas/Title/WaferButton";
inline constexpr const char* Pause = "Canvas/PauseButton";
inline constexpr const char* PauseWindow = "Canvas/Windows/PauseWindow";
inline constexpr const char* Resume = "Canvas/Windows/PauseWindow/Panel/Resume";
inline constexpr const char* PauseRestart = "Canvas/Windows/PauseWindow/Panel/Restart";
inline constexpr const char* PauseMainMenu = "Canvas/Windows/PauseWindow/Panel/MainMenu";
inline constexpr const char* PauseSettings = "Canvas/Windows/PauseWindow/Panel/Settings";
inline constexpr const char* Confirmation = "Canvas/Windows/PauseConfirmation";
inline constexpr const char* Yes = "Canvas/Windows/PauseConfirmation/Panel/Yes";
inline constexpr const char* No = "Canvas/Windows/PauseConfirmation/Panel/No";
inline constexpr const char* Countdown = "Canvas/Countdown";
inline constexpr const char* CountdownText = "Canvas/Countdown/CountdownText";
inline constexpr const char* Result = "Canvas/Windows/ResultWindow";
inline constexpr const char* ResultRestart = "Canvas/Windows/ResultWindow/Panel/Restart";
inline constexpr const char* ResultMainMenu = "Canvas/Windows/ResultWindow/Panel/MainMenu";
inline constexpr const char* DoubleOffer = "Canvas/Windows/ResultWindow/Panel/DoubleOffer";
inline constexpr const char* NoChoco = "Canvas/Windows/NoChocoWindow";
inline constexpr const char* NoChocoBack = "Canvas/Windows/NoChocoWindow/Panel/Back";
inline constexpr const char* NoChocoCupcake = "Canvas/Windows/NoChocoWindow/Panel/Cupcake";
inline constexpr const char* NoChocoVideo = "Canvas/Windows/NoChocoWindow/Panel/Video";
inline constexpr const char* NoChocoDark = "Canvas/Windows/NoChocoWindow/DarkBackground";
inline constexpr const char* ChocoRejection = "Canvas/Windows/ChocoRejection";
inline constexpr const char* ChocoRejectionText = "Canvas/Windows/ChocoRejection/Panel/Message";
inline constexpr const char* ChocoRejectionOK = "Canvas/Windows/ChocoRejection/Panel/OK";
inline constexpr const char* Revive = "Canvas/Windows/ReviveWindow";
inline constexpr const char* ReviveCost = "Canvas/Windows/ReviveWindow/Panel/Cost";
inline constexpr const char* ReviveCupcake = "Canvas/Windows/ReviveWindow/Panel/Cupcake";
inline constexpr const char* ReviveVideo = "Canvas/Windows/ReviveWindow/Panel/Video";
inline constexpr const char* ReviveBroke = "Canvas/Windows/ReviveWindow/Panel/Broke";
inline constexpr const char* ReviveAdFail = "Canvas/Windows/ReviveAdFail";
inline constexpr const char* ReviveAdFailText = "Canvas/Windows/ReviveAdFail/Panel/Message";
inline constexpr const char* ReviveAdFailOK = "Canvas/Windows/ReviveAdFail/Panel/OK";
inline constexpr const char* Quests = "Canvas/Windows/QuestsWindow";
inline constexpr const char* QuestsContinue = "Canvas/Windows/QuestsWindow/Panel/Continue";
inline constexpr const char* Tutorial = "Canvas/Windows/TutorialWindow";
inline constexpr const char* TutorialSkip = "Canvas/Windows/TutorialWindow/Panel/Skip";
inline constexpr const char* Score = "Canvas/ScorePanel/Score";
inline constexpr const char* ScorePanel = "Canvas/ScorePanel";
inline constexpr const char* Chocos = "Canvas/TopBar/Bar/Chocos/Value";
inline constexpr const char* Wapples = "Canvas/TopBar/Bar/Wapples/Value";
inline constexpr const char* Cupcakes = "Canvas/TopBar/Bar/Cupcakes/Value";
inline constexpr const char* Title = "Canvas/Title";
inline constexpr const char* SettingsWindow = "Canvas/Windows/SettingsWindow";
inline constexpr const char* MagicWheelWindow = "Canvas/Windows/MagicWheelWindow";
inline constexpr const char* DailyReward = "Canvas/Windows/DailyRewardWindow/Main";
inline constexpr const char* DoubleOfferRejection = "Canvas/Windows/DoubleOfferRejection";
inline constexpr const char* DoubleOfferConfirm =
    "Canvas/Windows/DoubleOfferRejection/Panel/Confirm";
}  // namespace paths

class GameHarness {
  public:
    struct Options {
        int width = 1080;
        int height = 1920;
        uint64_t seed = 7;
        std::string assetFolder;  // empty: the repository's assets/
        std::string dataFolder;   // empty: a fresh temporary folder
        DateTime now;             // device clock; default 2026-06-01 12:00 UTC
        TimeSpan zoneOffset;      // the device's time zone: local time minus UTC
        // Another device clock in place of the test's (the machine's own, in the zone TZ
        // names); clock() and now() then go unread by the game.
        std::shared_ptr<DeviceClock> deviceClock;
        bool serverReachable = false;  // whether the time server answers (offline by default)
        // A real web client and server address in place of the test's time server.
        std::shared_ptr<WebClient> web;
        std::string timeServer;
        // The save keeper's file operations; empty: the real file system. Tests of full disks
        // and read-only folders pass a FaultySaveFiles.
        std::shared_ptr<SaveFiles> saveFiles;
        // The developer's shortcuts, debug controls and diagnostics label, as in a development
        // build.
        bool developerAids = true;
        // The ad networks call back from threads of their own, as in the game (else inline).
        bool adsOnOwnThreads = false;
        // The first menu of a launch opens the daily reward, which waits for its button. Most
        // tests play a player who has answered it: Settle and StartRun put it away unclaimed.
        // Tests of the daily reward itself keep it.
        bool keepDailyReward = false;
    };
    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();

    HeadlessRunner& run() { return *run_; }
    Scene& scene() { return run_->scene(); }
    GameManager& gm();
    SessionManager& ses();
    AudioManager& audio();
    GameServicesManager& services();
    // The game service the screen reports to: what it was told, whether the player is signed in.
    // It is the screen's own stand-in, which shows the stand-in leaderboards window.
    RecordingGameService& gameService();
    // The three local video networks, answering inline (no thread, no delay); each answers every
    // request as a video that failed to load unless its script is set, and plays a video of one
    // second on the screen's player.
    LocalPrimaryNetwork& primaryAds();
    LocalVideoNetwork& videoAds();
    LocalFallbackNetwork& fallbackAds();
    ChocoTimeController& ctc();
    TimeManager& timeManager();

    // The device clock; a test may move it before the next start-up check.
    DateTime& now() { return clock_->utc; }
    TestClock& clock() { return *clock_; }
    // The time server the game asks, and the reminders it schedules.
    TestTimeServer& server() { return *server_; }
    RecordingNotifications& reminders() { return *reminders_; }
    // The app loses focus (minimised, covered) or gets it back, as the backend reports it.
    void Focus(bool focused);
    const std::string& dataFolder() const { return dataFolder_; }

    // Waits until every save so far is on disk, as the game does when it closes; a test that
    // reads the file, or starts a second game on the same folder, calls it first.
    void FlushSaves();
    // Lets start-up finish: the record is loaded, the volumes applied, the chocos caught up.
    void Settle() {
        run_->StepSeconds(0.3);
        PutDailyRewardAway();
    }
    // The daily reward's window, if the menu opened it, closed without claiming.
    void PutDailyRewardAway();
    // A player who has been through the tutorial.
    void CompleteTutorial();
    // Presses Play and steps until the run has started. False if it did not start.
    bool StartRun(double maxSeconds = 6);
    // Takes every set off the course and leaves the spawner without sets, for tests of a run
    // that must not end in a crash.
    void ClearCourse();
    // A player past the tutorial in a run on an empty course, half a second in: the start of
    // tests of what happens during a run without a crash getting in the way.
    bool StartRunOnClearCourse();

    // After a run the quests window evaluates it before its close button shows: waits for the
    // button and presses it. False if it never showed.
    bool CloseQuests(double maxSeconds = 20);

    bool Click(const std::string& path) { return run_->Click(path); }
    void Press(Key key) { run_->PressKey(key); }
    std::string Label(const std::string& path) { return run_->Label(path); }
    bool Shown(const std::string& path) { return run_->IsShown(path); }
    void StepSeconds(double s) { run_->StepSeconds(s); }
    void StepFrames(int n = 1) { run_->StepFrames(n); }

    static std::string DefaultAssetFolder();
    static DateTime DefaultNow();

  private:
    std::unique_ptr<TempFolder> temp_;
    std::string dataFolder_;
    std::shared_ptr<TestClock> clock_;
    std::shared_ptr<TestTimeServer> server_;
    std::shared_ptr<RecordingNotifications> reminders_;
    std::shared_ptr<LocalAdNetworks> ads_;
    std::unique_ptr<HeadlessRunner> run_;
    bool keepDailyReward_ = false;
};

}  // namespace velmora::test
