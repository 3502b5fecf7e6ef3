// The simulated player's life: what a whole day of play costs (menus, prompts, the hourly
// reward, quests, runs, the game sent away and opened again), and how many game seconds the
// simulation plays per second of CPU over it.
#include <benchmark/benchmark.h>

#include "app/sim/Simulator.h"
#include "engine/core/Log.h"

namespace {

void BM_SimulatedDay(benchmark::State& state) {
    velmora::Log::SetLevel("off");
    for (auto _ : state) {
        velmora::sim::SimOptions o;
        o.policy = velmora::sim::Policy::Player;
        o.days = static_cast<int>(state.range(0));
        o.seed = static_cast<uint64_t>(state.range(1));
        o.assetFolder = VELMORA_ASSET_DIR;
        std::string error;
        velmora::sim::SimReport r = velmora::sim::Simulate(o, nullptr, error);
        state.counters["cpu_s_per_day"] = r.cpuSeconds / o.days;
        state.counters["game_s_per_cpu_s"] = r.Speedup();
        state.counters["runs"] = r.runs;
        state.counters["breaches"] = static_cast<double>(r.breaches.size());
    }
}
BENCHMARK(BM_SimulatedDay)
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({7, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
