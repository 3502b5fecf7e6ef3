#include "app/sim/Simulator.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/sim/CrashWatch.h"
#include "app/sim/Invariants.h"
#include "app/sim/SimPlayer.h"
#include "app/sim/SimTimeServer.h"
#include "content/GameScreen.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveFiles.h"
#include "game/session/SessionManager.h"
#include "platform/clock/DeviceClock.h"

namespace velmora::sim {

namespace {

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A data folder of its own, removed at the end, unless the caller names one.
struct DataFolder {
    std::string path;
    bool owned = false;
    explicit DataFolder(const std::string& given) {
        if (!given.empty()) {
            path = given;
            std::filesystem::create_directories(path);
            return;
        }
        // Memory-backed where there is one: a simulation saves thousands of times.
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
        for (int i = 0;; ++i) {
            auto p =
                base / ("velmora-sim-" + std::to_string(::time(nullptr)) + "-" + std::to_string(i));
            std::error_code ec;
            if (std::filesystem::create_directory(p, ec)) {
                path = p.string();
                owned = true;
                return;
            }
        }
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

  private:
    DateTime start_;
    std::shared_ptr<HeadlessRunner*> run_;
};

}  // namespace

SimReport Simulate(const SimOptions& options, std::ostream* progress, std::string& startError) {
    SimReport report;
    DataFolder data(options.dataFolder);

    auto realFiles = std::make_shared<PosixSaveFiles>();
    auto faulty = std::make_shared<FaultySaveFiles>(*realFiles);
    faulty->failEveryNthWrite = options.faults.failEveryNthSave;
    faulty->readOnly = options.faults.readOnlyDisk;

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
    setup.saveFiles = faulty;
    ScreenBuilder builder = MakeGameScreen(setup, &startError);
    if (!builder) return report;

    HeadlessRunner::Options ro;
    ro.seed = options.seed;
    ro.dataFolder = data.path;
    HeadlessRunner run(std::move(builder), ro);
    *clock = &run;

    SimPlayer player(run, options, report);
    Invariants invariants(data.path + "/player.sdat");
    CrashWatch crashes;
    const SessionManager* lastSession = nullptr;
    int32_t lastPowerUps = 0;
    const double budget = options.maxGameSeconds > 0
                              ? options.maxGameSeconds
                              : (options.maxRunSeconds + 300.0) * options.runs;
    const double cpuStart = CpuSeconds();
    auto lastLine = std::chrono::steady_clock::now();
    int64_t lastFrames = 0;

    while (player.runsFinished() < options.runs &&
           run.scene().clock().realtimeSinceStartup < budget) {
        player.Act();
        run.StepFrames(1);
        timeServer.Follow(deviceClock->UtcNow());
        const int64_t frame = run.scene().clock().frameCount;
        invariants.Check(run.scene(), frame, report);
        crashes.AfterFrame(run.scene(), report);
        if (auto* ses = run.scene().Find<SessionManager>(true)) {
            // Power-ups taken: the lasting counter, followed across returns to the title.
            if (ses == lastSession && ses->powerupsUsed > lastPowerUps)
                report.powerUpsTaken += ses->powerupsUsed - lastPowerUps;
            lastSession = ses;
            lastPowerUps = ses->powerupsUsed;
        }
        if (progress && options.progress) {
            auto now = std::chrono::steady_clock::now();
            double since = std::chrono::duration<double>(now - lastLine).count();
            if (since >= 1.0) {
                *progress << "runs " << report.runs << "/" << options.runs << ", mean score "
                          << static_cast<long>(report.MeanScore()) << ", "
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
    if (player.runsFinished() < options.runs)
        report.breaches.push_back({report.frames, "only " + std::to_string(player.runsFinished()) +
                                                      " of " + std::to_string(options.runs) +
                                                      " runs finished in the time allowed"});
    return report;
}

}  // namespace velmora::sim
