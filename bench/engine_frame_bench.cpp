// One steady frame of a busy scene: 1,000 objects, 300 trigger colliders moving, 200 repeating
// timers and 50 routines. Also counts heap allocations per frame (target: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

#include "bench/AllocationCounter.h"

using namespace velmora;

namespace {

struct Mover : Component {
    float speed = 1;
    void Update() override {
        auto& p = transform()->localPosition;
        p.y += speed * time().deltaTime;
        if (p.y > 2.5f) p.y -= 22.5f;
    }
};

struct Ticker : Component {
    int ticks = 0;
    void Start() override { InvokeRepeating("Tick", 0.01f, 0.05f, [this] { ++ticks; }); }
};

struct Pulse : Component {
    int beats = 0;
    Routine Beat() {
        for (;;) {
            ++beats;
            co_await WaitForSeconds{0.1f};
        }
    }
    void Start() override { StartRoutine(Beat()); }
};

void BuildBusyScene(Scene& s) {
    // Colliders stand in columns that rise together, like obstacles of a course set: they move
    // every frame but seldom touch.
    for (int i = 0; i < 1000; ++i) {
        auto* go = s.CreateObject("Object");
        go->transform()->localPosition = {1.5f * static_cast<float>(i % 20), 1.5f * static_cast<float>(i / 20) - 20, 0};
        if (i < 300) {
            go->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
            go->AddComponent<Mover>()->speed = 1.0f + static_cast<float>(i % 20 % 7);
        }
        if (i >= 300 && i < 500) go->AddComponent<Ticker>();
        if (i >= 500 && i < 550) go->AddComponent<Pulse>();
    }
}

void BM_BusyFrame(benchmark::State& state) {
    HeadlessRunner run(BuildBusyScene);
    run.StepFrames(200);  // warm: every buffer has grown to its steady size
    long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        run.StepFrames(1);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
