// The game itself on the headless backend: a busy frame of a run (light-speed with the magnet
// pulling many pickups), the churn of placing and removing course sets, and whole simulated runs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "app/sim/Simulator.h"
#include "content/GameScreen.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferCollider.h"
#include "game/session/SessionManager.h"

#include "bench/AllocationCounter.h"
#include "bench/DailyRewardAway.h"

using namespace velmora;

namespace {

const std::string kAssets = VELMORA_ASSET_DIR;

// A run in progress on the real screen, in a data folder in memory.
struct RunningGame {
    std::filesystem::path folder;
    std::unique_ptr<HeadlessRunner> run;
    bool started = false;  // the run is under way

    RunningGame() {
        Log::SetLevel("off");
        folder = std::filesystem::path(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") /
                 ("velmora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        GameSetup setup;
        setup.assetFolder = kAssets;
        std::string error;
        HeadlessRunner::Options o;
        o.dataFolder = folder.string();
        run = std::make_unique<HeadlessRunner>(MakeGameScreen(setup, &error), o);
        run->StepSeconds(0.5);
        ses().isTutorialCompleted = true;
        PutDailyRewardAway(gm());
        started = run->Click("Canvas/Menu/Buttons/PlayButton") &&
                  run->StepUntil([&] { return gm().openingsCleared; }, 20);
    }
    ~RunningGame() {
        run.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    GameManager& gm() { return *run->scene().Find<GameManager>(); }
    SessionManager& ses() { return *run->scene().Find<SessionManager>(); }
};

void BM_BusyRunFrame(benchmark::State& state) {
    RunningGame game;
    if (!game.started) return state.SkipWithError("the run did not start");
    SessionManager& ses = game.ses();
    ses.magnetLevel = 5;
    ses.superspeedLevel = 5;
    ses.SetPowerUps();
    auto arm = [&] {
        if (!ses.magnetState) ses.MagnetOn(true);
        if (!ses.superspeedState) ses.SuperSpeedModeOn(true);
    };
    arm();
    game.run->StepSeconds(4);  // sets with their pickups fill the screen
    long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        if (frames % 90 == 0) arm();
        game.run->StepFrames(1);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(game.run->scene().objects().size());
    // Nobody steers: once the wafer has crashed the frames are no longer a run's (1 if so).
    state.counters["run_over"] = game.gm().isGameOver || game.gm().isReviving ? 1 : 0;
}
// Ten seconds of the run: left to run as long as the timer likes, the wafer crashed early on and
// most frames measured were the game over's.
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

void BM_SetChurn(benchmark::State& state) {
    RunningGame game;
    if (!game.started) return state.SkipWithError("the run did not start");
    Scene& scene = game.run->scene();
    auto* spawner = scene.Find<SpawnerBehaviour>();
    std::vector<Ref<GameObject>> placed;
    placed.reserve(8);
    size_t next = 0;
    long allocations = 0, objectsMade = 0;
    for (auto _ : state) {
        const Template* t = spawner->Level1Sets[next++ % spawner->Level1Sets.size()];
        const size_t objectsBefore = scene.objects().size();
        const long before = gAllocations.load();
        placed.push_back(scene.Instantiate(*t, spawner->transform()->position()));
        allocations += gAllocations.load() - before;
        objectsMade += static_cast<long>(scene.objects().size() - objectsBefore);
        if (placed.size() > 6) {
            scene.Destroy(placed.front().Get());
            placed.erase(placed.begin());
        }
        game.run->StepFrames(1);
    }
    // What placing one set costs the heap: its objects, their components and their names.
    const auto sets = static_cast<double>(state.iterations());
    state.counters["allocs_per_set"] = static_cast<double>(allocations) / sets;
    state.counters["objects_per_set"] = static_cast<double>(objectsMade) / sets;
}
BENCHMARK(BM_SetChurn)->Unit(benchmark::kMicrosecond);

void BM_SimulatedRuns(benchmark::State& state) {
    for (auto _ : state) {
        sim::SimOptions o;
        o.runs = 3;
        o.seed = 42;
        o.assetFolder = kAssets;
        std::string error;
        sim::SimReport r = sim::Simulate(o, nullptr, error);
        state.counters["game_s_per_cpu_s"] = r.Speedup();
        state.counters["game_seconds"] = r.gameSeconds;
    }
}
BENCHMARK(BM_SimulatedRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
