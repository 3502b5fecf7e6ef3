#include "tests/harness/GameHarness.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "content/GameScreen.h"
#include "game/course/SetMover.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/TimeManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/screens/AudioManager.h"
#include "game/screens/DailyRewardsController.h"
#include "game/services/GameServicesManager.h"
#include "game/services/OutsideServices.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "platform/games/RecordingGameService.h"

namespace velmora::test {

namespace {

// Throws instead of returning null, so a missing controller fails the test with a message at the
// lookup and callers can use the reference without a check.
template <class T>
T& Need(Scene& scene) {
    T* t = scene.Find<T>(true);
    if (!t) throw std::logic_error("the game screen has no such controller");
    return *t;
}

}  // namespace

// The three parent steps go from this file to tests/harness, then to tests, then to the root.
// Moving the file to another depth means changing their number.
std::string GameHarness::DefaultAssetFolder() {
    // The repository root, from this file's place in it.
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets")
        .string();
}

// A fixed noon keeps results independent of the day and hour at which the tests run.
DateTime GameHarness::DefaultNow() {
    using namespace std::chrono;
    return DateTime::FromSystemClock(sys_days(year(2026) / June / 1) + hours(12));
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : keepDailyReward_(options.keepDailyReward) {
    // Without a folder the harness makes a temporary one and owns it. A folder passed in is only
    // used, which lets two harnesses in a row share one save file.
    if (options.dataFolder.empty()) {
        temp_ = std::make_unique<TempFolder>();
        dataFolder_ = temp_->str();
    } else {
        dataFolder_ = options.dataFolder;
    }
    clock_ = std::make_shared<TestClock>();
    // Zero ticks stand for "not given", so a test cannot ask for that moment itself.
    clock_->utc = options.now.ticks == 0 ? DefaultNow() : options.now;
    clock_->zoneOffset = options.zoneOffset;
    // The server takes its time from the same clock, so moving clock_ moves both. A deviceClock
    // passed in the options replaces only the device's side, and the two can then disagree.
    server_ = std::make_shared<TestTimeServer>(clock_);
    server_->Reachable(options.serverReachable);
    reminders_ = std::make_shared<RecordingNotifications>();

    GameSetup setup;
    setup.assetFolder = options.assetFolder.empty() ? DefaultAssetFolder() : options.assetFolder;
    setup.deviceClock = options.deviceClock ? options.deviceClock : clock_;
    setup.web = options.web ? options.web : server_;
    setup.timeServer = options.web ? options.timeServer : "https://time.velmora.test";
    setup.notifications = reminders_;
    setup.saveFiles = options.saveFiles;
    // By default every network fails to load at once, so no video plays unless a test scripts one.
    AdScript noVideo{.answer = AdAnswer::FailToLoad, .delaySeconds = 0, .videoSeconds = 1};
    ads_ = std::make_shared<LocalAdNetworks>(
        MakeLocalAdNetworks(AdScripts::All(noVideo),
                            options.adsOnOwnThreads ? AdDelivery::OwnThreads : AdDelivery::Inline));
    setup.primaryAds = ads_->primary;
    setup.videoAds = ads_->video;
    setup.fallbackAds = ads_->fallback;
    std::string error;
    ScreenBuilder builder = MakeGameScreen(setup, &error);
    // An empty builder means the screen could not be made. Throwing here puts the reason in the
    // test's output, before a runner exists.
    if (!builder) throw std::runtime_error("game screen: " + error);

    HeadlessRunner::Options ro;
    ro.width = options.width;
    ro.height = options.height;
    ro.seed = options.seed;
    ro.dataFolder = dataFolder_;
    ro.developerAids = options.developerAids;
    run_ = std::make_unique<HeadlessRunner>(std::move(builder), ro);
}

GameHarness::~GameHarness() = default;

GameManager& GameHarness::gm() {
    return Need<GameManager>(scene());
}
SessionManager& GameHarness::ses() {
    return Need<SessionManager>(scene());
}
AudioManager& GameHarness::audio() {
    return Need<AudioManager>(scene());
}
// The same object that was given to the game, so a script set through this reference takes effect
// in the running screen.
LocalPrimaryNetwork& GameHarness::primaryAds() {
    return *ads_->primary;
}
LocalVideoNetwork& GameHarness::videoAds() {
    return *ads_->video;
}
LocalFallbackNetwork& GameHarness::fallbackAds() {
    return *ads_->fallback;
}

GameServicesManager& GameHarness::services() {
    return Need<GameServicesManager>(scene());
}

RecordingGameService& GameHarness::gameService() {
    auto service =
        std::dynamic_pointer_cast<RecordingGameService>(Need<OutsideServices>(scene()).gameService);
    if (!service) throw std::logic_error("the game screen has no stand-in game service");
    return *service;
}

// Does nothing when the scene has no SaveSystem, unlike the accessors, which throw.
void GameHarness::FlushSaves() {
    if (auto* saves = scene().Find<SaveSystem>(true)) saves->FlushSaves();
}

ChocoTimeController& GameHarness::ctc() {
    return Need<ChocoTimeController>(scene());
}
TimeManager& GameHarness::timeManager() {
    return Need<TimeManager>(scene());
}

void GameHarness::Focus(bool focused) {
    run_->backend().Focus(focused);
    // One frame lets the game react to the change of focus before the test looks at it.
    run_->StepFrames(1);
}

void GameHarness::CompleteTutorial() {
    ses().isTutorialCompleted = true;
    ses().SavePlayer();
}

// Does nothing if the test asked to keep the reward, or if the window or its controller is not
// there.
void GameHarness::PutDailyRewardAway() {
    if (keepDailyReward_) return;
    if (GameObject* container = gm().dailyRewardWindow.Get())
        if (auto* daily = container->GetComponent<DailyRewardsController>())
            daily->CloseMainWindow();
}

// Steps only what is left of the first 0.4 s: at 0.1 s that is 0.3 s, and later nothing. Returns
// false if Play cannot be clicked or the openings are not cleared within maxSeconds, so callers
// should assert the result.
bool GameHarness::StartRun(double maxSeconds) {
    // The title's own clip brings the menu buttons in during its first moments.
    if (scene().clock().time < 0.4) run_->StepSeconds(0.4 - scene().clock().time);
    PutDailyRewardAway();
    if (!Click(paths::Play)) return false;
    return run_->StepUntil([this] { return gm().openingsCleared; }, maxSeconds);
}

bool GameHarness::StartRunOnClearCourse() {
    CompleteTutorial();
    Settle();
    if (!StartRun()) return false;
    ClearCourse();
    StepSeconds(0.5);
    return true;
}

// Both steps are needed: emptying the list leaves the sets already on the course, and resetting
// those leaves the spawner with sets to bring in. The list stays empty for the rest of this game.
void GameHarness::ClearCourse() {
    if (auto* spawner = scene().Find<SpawnerBehaviour>(true)) spawner->Level1Sets.clear();
    for (SetMover* set : scene().FindAll<SetMover>(true)) set->ResetLevel();
}

// Waits for the button first, since it may not be up yet; false means that it never showed in time
// or could not be clicked.
bool GameHarness::CloseQuests(double maxSeconds) {
    if (!run_->StepUntil([&] { return Shown(paths::QuestsContinue); }, maxSeconds)) return false;
    return Click(paths::QuestsContinue);
}

}  // namespace velmora::test
