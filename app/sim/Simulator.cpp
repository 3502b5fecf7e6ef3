#include "app/sim/Simulator.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/datafolder/DataFolderCheck.h"
#include "app/sim/CrashWatch.h"
#include "app/sim/Invariants.h"
#include "app/sim/SettledWebClient.h"
#include "app/sim/SimPlayer.h"
#include "app/sim/SimTimeServer.h"
#include "content/GameScreen.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveKeeper.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "platform/clock/DeviceClock.h"
#include "platform/web/CurlWebClient.h"

namespace velmora::sim {

namespace {

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A data folder of its own, removed at the end, unless the caller names one. `path` is empty,
// with the reason in `why`, when there is none to use.
struct DataFolder {
    std::string path;
    std::string why;
    bool owned = false;
    explicit DataFolder(const std::string& given) {
        bool writable = false;
        if (!given.empty()) {
            if (PrepareDataFolder(given, writable, why))
                path = given;
            else
                why = "cannot use the data folder " + given + ": " + why;
            return;
        }
        // Memory-backed where there is one: a simulation saves thousands of times.
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path(ec);
        for (int i = 0; i < 100; ++i) {
            auto p =
                base / ("velmora-sim-" + std::to_string(::time(nullptr)) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(p, ec)) {
                path = p.string();
                owned = true;
                return;
            }
        }
        why = "cannot make a data folder in " + base.string() + ": " + ec.message();
    }
    ~DataFolder() {
        std::error_code ec;
        if (owned) std::filesystem::remove_all(path, ec);
    }
};

// The device clock follows the simulated time, so runs are the same on every machine.
class SimulatedClock : public DeviceClock {
  public:
    SimulatedClock(DateTime start, std::shared_ptr<HeadlessRunner*> run)
        : start_(start), run_(std::move(run)) {}
    DateTime UtcNow() const override {
        double t = *run_ ? (*run_)->scene().clock().realtimeSinceStartup : 0.0;
        return start_ + TimeSpan{static_cast<int64_t>(t * 1e7)};
    }
    DateTime LocalNow() const override {
        DateTime local = UtcNow();
        local.kind = DateTimeKind::Local;
        return local;
    }
    TimeSpan UtcOffset() const override { return TimeSpan{}; }

  private:
    DateTime start_;
    std::shared_ptr<HeadlessRunner*> run_;
};

}  // namespace

SimReport Simulate(const SimOptions& options, std::ostream* progress, std::string& startError) {
    SimReport report;
    if (options.runs < 1) {
        startError = "there must be at least one run";
        return report;
    }
    DataFolder data(options.dataFolder);
    if (data.path.empty()) {
        startError = data.why;
        return report;
    }

    auto realFiles = std::make_shared<PosixSaveFiles>();
    auto faulty = std::make_shared<FaultySaveFiles>(*realFiles);
    faulty->failEveryNthWrite = options.faults.failEveryNthSave;
    faulty->readOnly = options.faults.readOnlyDisk;
    if (options.faults.slowDisk) faulty->writeDelay = std::chrono::milliseconds(30);

    GameSetup setup;
    setup.assetFolder = options.assetFolder;
    // The device clock follows the simulated time, so runs are the same on every machine.
    auto clock = std::make_shared<HeadlessRunner*>(nullptr);
    const DateTime start = DateTime::FromSystemClock(
        std::chrono::system_clock::time_point(std::chrono::seconds(1780315200)));
    auto deviceClock = std::make_shared<SimulatedClock>(start, clock);
    setup.deviceClock = deviceClock;
    SimTimeServer timeServer(options.faults.noTimeServer, start);
    setup.timeServer = timeServer.address();
    setup.web = std::make_shared<SettledWebClient>(std::make_shared<CurlWebClient>());
    setup.saveFiles = faulty;
    const LocalAdNetworks ads =
        MakeLocalAdNetworks(AdScripts::All(AdScriptFor(options.faults)), AdDelivery::Inline);
    setup.primaryAds = ads.primary;
    setup.videoAds = ads.video;
    setup.fallbackAds = ads.fallback;
    ScreenBuilder builder = MakeGameScreen(setup, &startError);
    if (!builder) return report;

    HeadlessRunner::Options ro;
    ro.seed = options.seed;
    ro.dataFolder = data.path;
    // The simulated player tops the chocos up with a developer key when it has nothing left.
    ro.developerAids = true;
    HeadlessRunner run(std::move(builder), ro);
    *clock = &run;

    SimPlayer player(run, options, report);
    Invariants invariants(data.path + "/player.sdat");
    CrashWatch crashes;
    // By reference: a rebuilt screen's session may be made where the last one was.
    Ref<const SessionManager> lastSession;
    int32_t lastPowerUps = 0;
    int32_t lastCupcakes = 0;
    const double budget = options.maxGameSeconds > 0
                              ? options.maxGameSeconds
                              : (options.maxRunSeconds + 300.0) * options.runs;
    const double cpuStart = CpuSeconds();
    auto lastLine = std::chrono::steady_clock::now();
    int64_t lastFrames = 0;

    auto stopped = [&options] { return options.stop && options.stop->load(); };
    while (player.runsFinished() < options.runs &&
           run.scene().clock().realtimeSinceStartup < budget && !stopped()) {
        player.Act();
        run.StepFrames(1);
        // Each save handed to the disk is written before the next frame, so the saves checked
        // are the same on every run of a seed, however busy the machine.
        if (auto* keeper = run.scene().Find<SaveKeeper>(true)) keeper->WaitForWrites();
        timeServer.Follow(deviceClock->UtcNow());
        const int64_t frame = run.scene().clock().frameCount;
        invariants.Check(run.scene(), frame, report);
        crashes.AfterFrame(run.scene(), report);
        if (auto* ses = run.scene().Find<SessionManager>(true)) {
            // Power-ups taken: the lasting counter, followed across returns to the title.
            if (lastSession.Get() == ses && ses->powerupsUsed > lastPowerUps)
                report.powerUpsTaken += ses->powerupsUsed - lastPowerUps;
            // Cupcakes earned: every rise of the balance (pickups and prizes), followed the same
            // way; the new player's gift comes before the first look and is not counted.
            if (lastSession.Get() == ses && ses->cupcake > lastCupcakes)
                report.cupcakesEarned += ses->cupcake - lastCupcakes;
            lastSession = ses;
            lastPowerUps = ses->powerupsUsed;
            lastCupcakes = ses->cupcake;
        }
        if (progress && options.progress) {
            auto now = std::chrono::steady_clock::now();
            double since = std::chrono::duration<double>(now - lastLine).count();
            if (since >= 1.0) {
                // Made when the machine allows, and with its speed: a timing line.
                *progress << "timing: runs " << report.runs << "/" << options.runs
                          << ", mean score " << static_cast<long>(report.MeanScore()) << ", "
                          << static_cast<long>(static_cast<double>(frame - lastFrames) / since)
                          << " frames/s\n";
                progress->flush();
                lastLine = now;
                lastFrames = frame;
            }
        }
    }
    report.cpuSeconds = CpuSeconds() - cpuStart;
    report.gameSeconds = run.scene().clock().realtimeSinceStartup;
    report.frames = run.scene().clock().frameCount;
    if (player.runsFinished() < options.runs && !stopped())
        report.breaches.push_back({report.frames, "only " + std::to_string(player.runsFinished()) +
                                                      " of " + std::to_string(options.runs) +
                                                      " runs finished in the time allowed"});
    return report;
}

}  // namespace velmora::sim
