// The real game screen drawn through the desktop backend: the title, a busy run (light-speed and
// the magnet with the sets' pickups), a run with the pause window open and the title with the
// quests or the upgrades window open, the magic wheel turning, at the game's window size (540 x
// 960) and at phone resolution (1080 x 1920). Each frame is a whole frame of the game: the scene's
// tick on a fixed step, then Present; beside the CPU time, each frame's wall time gives the median
// and the 99th percentile. The window transitions time every frame of a window opening and closing
// (the upgrades window shown and sent Back, the revive prompt coming up) and keep the slowest.
// Beside them, the floor: one copy of one opaque window-sized texture and the present, which no
// frame can go below.
//
// Needs a display as large as the larger window:
//   xvfb-run -a -s "-screen 0 1200x2000x24" ./build/release/bench/sdl_game_draw_bench
//       --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/DailyRewardAway.h"
#include "content/GameScreen.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBackendImpl.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

using namespace velmora;

namespace {

const std::string kAssets = VELMORA_ASSET_DIR;

std::unique_ptr<SdlBackend> OpenWindow(int w, int h) {
    SdlBackend::Options o;
    o.width = w;
    o.height = h;
    o.sound = false;
    o.vsync = false;
    SdlBackend::Failure failure;
    std::string message;
    auto b = SdlBackend::Open(o, failure, message);
    if (!b) std::fprintf(stderr, "sdl_game_draw_bench: %s\n", message.c_str());
    return b;
}

enum class Moment { Title, BusyRun, PauseWindow, QuestsWindow, UpgradesWindow, TurningWheel };

constexpr const char* kUpgradesButton = "Canvas/BottomBar/Bar/UpgradesButton";
constexpr const char* kQuestsButton = "Canvas/BottomBar/Bar/QuestsButton";
constexpr const char* kWheelFace = "Canvas/Windows/MagicWheelWindow/Panel/Wheel";

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The median and the 99th percentile of frame times, in milliseconds.
void FrameCounters(benchmark::State& state, std::vector<double>& times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    auto at = [&](double q) {
        return times[std::min(times.size() - 1,
                              static_cast<size_t>(q * static_cast<double>(times.size())))] *
               1e3;
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back() * 1e3;
}

// The game on the headless backend at the window's size, drawn by the desktop backend.
struct GameOnScreen {
    std::filesystem::path folder;
    std::unique_ptr<SdlBackend> window;
    std::unique_ptr<HeadlessRunner> run;

    GameOnScreen(int w, int h, Moment moment) {
        Log::SetLevel("off");
        window = OpenWindow(w, h);
        if (!window) return;
        folder = std::filesystem::path(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") /
                 ("velmora-draw-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::string error;
        HeadlessRunner::Options o;
        o.width = window->drawingWidth();
        o.height = window->drawingHeight();
        o.dataFolder = folder.string();
        run = std::make_unique<HeadlessRunner>(MakeGameScreen(GameSetup{kAssets}, &error), o);
        if (moment == Moment::Title || moment == Moment::QuestsWindow ||
            moment == Moment::UpgradesWindow || moment == Moment::TurningWheel) {
            run->StepSeconds(0.5);
            PutDailyRewardAway(gm());
            run->StepSeconds(2.5);  // the title's light has come up
            if (moment == Moment::QuestsWindow) run->Click(kQuestsButton);
            if (moment == Moment::UpgradesWindow) run->Click(kUpgradesButton);
            if (moment == Moment::TurningWheel) {
                ses().availableSpins = 1;
                gm().magicWheelWindow->Open();
            }
            run->StepSeconds(1);  // the window's entrance is over
            return;
        }
        run->StepSeconds(0.5);
        ses().isTutorialCompleted = true;
        PutDailyRewardAway(gm());
        if (!run->Click("Canvas/Menu/Buttons/PlayButton") ||
            !run->StepUntil([&] { return gm().openingsCleared; }, 20)) {
            std::fprintf(stderr, "the run did not start\n");
            std::abort();
        }
        ses().magnetLevel = 5;
        ses().superspeedLevel = 5;
        ses().SetPowerUps();
        Arm();
        run->StepSeconds(4);  // sets with their pickups fill the screen
        if (moment == Moment::PauseWindow) {
            gm().PauseButtonClick();
            run->StepSeconds(1);  // the window's entrance is over
        }
    }
    ~GameOnScreen() {
        run.reset();
        window.reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    GameManager& gm() { return *run->scene().Find<GameManager>(); }
    SessionManager& ses() { return *run->scene().Find<SessionManager>(); }
    // Keeps light-speed and the magnet on.
    void Arm() {
        if (!ses().magnetState) ses().MagnetOn(true);
        if (!ses().superspeedState) ses().SuperSpeedModeOn(true);
    }
    long drawAllocations = 0;  // heap allocations while drawing, of all frames so far
    void Frame() {
        run->StepFrames(1);
        const long before = gAllocations.load();
        window->Present(run->scene());
        drawAllocations += gAllocations.load() - before;
    }
};

const char* MomentName(Moment m) {
    switch (m) {
        case Moment::Title:
            return "title";
        case Moment::BusyRun:
            return "busy-run";
        case Moment::PauseWindow:
            return "pause-window";
        case Moment::QuestsWindow:
            return "quests-window";
        case Moment::UpgradesWindow:
            return "upgrades-window";
        case Moment::TurningWheel:
            return "turning-wheel";
    }
    return "moment";
}

// With VELMORA_DRAW_BENCH_PICTURES set to a folder, the frames after the warm-up and 17 frames
// later are written there (`title-540x960-a.png`, `...-b.png`), to compare what two builds draw.
void WritePictures(GameOnScreen& game, Moment moment, bool holdStill, int w, int h) {
    const char* folder = std::getenv("VELMORA_DRAW_BENCH_PICTURES");
    if (!folder) return;
    const std::string stem = std::string(folder) + "/" + MomentName(moment) +
                             (holdStill ? "" : "-whole") + "-" + std::to_string(w) + "x" +
                             std::to_string(h);
    game.window->Capture(stem + "-a.png");
    for (int i = 0; i < 17; ++i) game.Frame();
    game.window->Capture(stem + "-b.png");
}

// `holdStill` false draws every call of every frame, as before the backend held still parts.
void BM_GameFrame(benchmark::State& state, Moment moment, bool holdStill = true) {
    GameOnScreen game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), moment);
    if (!game.window) {
        state.SkipWithError("no display");
        return;
    }
    game.window->impl().holdStillParts = holdStill;
    for (int i = 0; i < 30; ++i) game.Frame();  // warm the caches
    WritePictures(game, moment, holdStill, static_cast<int>(state.range(0)),
                  static_cast<int>(state.range(1)));
    long frames = 0, allocations = 0;
    const long drawAllocationsBefore = game.drawAllocations;
    std::vector<double> times;
    times.reserve(1 << 16);
    const long shapesBefore = game.window->shapeRasterizations(),
               textBefore = game.window->textRasterizations();
    for (auto _ : state) {
        if (moment == Moment::BusyRun && frames % 90 == 0) game.Arm();
        // The wheel at full speed: a new turn every frame, as in a spin's first phase.
        if (moment == Moment::TurningWheel)
            if (GameObject* face = game.run->Find(kWheelFace))
                face->transform()->SetLocalEulerAngles({0, 0, 13.1f * static_cast<float>(frames)});
        long before = gAllocations.load();
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        if (times.size() < times.capacity()) times.push_back(Seconds(start));
        allocations += gAllocations.load() - before;
        ++frames;
    }
    FrameCounters(state, times);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    // Of those, the ones made while the frame was drawn.
    state.counters["draw_allocs_per_frame"] =
        static_cast<double>(game.drawAllocations - drawAllocationsBefore) /
        static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(game.run->scene().objects().size());
    state.counters["shapes_per_frame"] =
        static_cast<double>(game.window->shapeRasterizations() - shapesBefore) /
        static_cast<double>(frames);
    state.counters["labels_per_frame"] =
        static_cast<double>(game.window->textRasterizations() - textBefore) /
        static_cast<double>(frames);
    state.counters["tinted"] = static_cast<double>(game.window->impl().shapes->tintedCount());
    // Whether a still first part, or a still window's panel, is copied from a composed texture.
    state.counters["held"] = game.window->impl().recorder->holding() ? 1 : 0;
    state.counters["held_window"] = game.window->impl().recorder->holdingWindow() ? 1 : 0;
    // Whether the still first part is held only around the window's panel, and the bytes held.
    state.counters["held_around"] = game.window->impl().recorder->holdingAroundWindow() ? 1 : 0;
    state.counters["held_MiB"] =
        static_cast<double>(game.window->impl().recorder->heldBytes()) / (1024.0 * 1024.0);
    // Pictures kept of parts that scale (a window popping in, a pulsing counter).
    state.counters["scaled_parts"] =
        static_cast<double>(game.window->impl().recorder->groupCount());
}

enum class Transition { UpgradesOpenAndBack, RevivePrompt };

// Every frame of a window coming and going, drawn: each iteration is one whole transition, and
// the counters are the slowest frame and how many frames took longer than 11.1 ms (90 fps).
void BM_WindowTransition(benchmark::State& state, Transition transition) {
    const Moment start = transition == Transition::RevivePrompt ? Moment::BusyRun : Moment::Title;
    GameOnScreen game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), start);
    if (!game.window) {
        state.SkipWithError("no display");
        return;
    }
    for (int i = 0; i < 30; ++i) game.Frame();
    std::vector<double> times;
    times.reserve(1 << 14);
    long over = 0, transitions = 0;
    const bool trace = std::getenv("VELMORA_FRAME_TRACE") != nullptr;
    const long composedBefore = game.window->impl().recorder->groupCompositions();
    const long shapesBefore = game.window->shapeRasterizations();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const auto t = std::chrono::steady_clock::now();
            game.Frame();
            const double s = Seconds(t);
            // VELMORA_FRAME_TRACE=1 prints each frame's time, to see which frames of it are slow,
            // with the pages first touched in it (fresh memory: a new texture the size of a
            // window costs milliseconds) and the shapes and labels rasterised so far.
            if (trace) {
                static long lastFaults = 0;
                rusage ru{};
                getrusage(RUSAGE_SELF, &ru);
                std::fprintf(
                    stderr, "frame %zu %.2f ms compositions %ld faults %ld shapes %ld text %ld\n",
                    times.size(), s * 1e3, game.window->impl().recorder->groupCompositions(),
                    ru.ru_minflt - lastFaults, game.window->shapeRasterizations(),
                    game.window->textRasterizations());
                lastFaults = ru.ru_minflt;
            }
            // With VELMORA_DRAW_BENCH_PICTURES set, the first transition's frames as the window
            // comes in, stands open, goes and has gone (`upgrades-1080x1920-05.png`, ...).
            if (const char* folder = std::getenv("VELMORA_DRAW_BENCH_PICTURES"))
                for (int at : {3, 10, 30, 62, 70, 80, 100})
                    if (times.size() == static_cast<size_t>(at))
                        game.window->Capture(
                            std::string(folder) + "/" +
                            (transition == Transition::RevivePrompt ? "revive-" : "upgrades-") +
                            std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) +
                            "-" + (at < 10 ? "0" : "") + std::to_string(at) + ".png");
            times.push_back(s);
            if (s > 1.0 / 90.0) ++over;
        }
    };
    for (auto _ : state) {
        if (transition == Transition::UpgradesOpenAndBack) {
            game.run->Click(kUpgradesButton);
            frames(60);  // the pop-in and a while open
            game.run->PressKey(Key::Escape);
            frames(60);  // the shrink and fade, and the title again
        } else {
            game.gm().PromptRevive();
            frames(60);  // the prompt coming up and its first second (once: it ends the run)
        }
        ++transitions;
    }
    FrameCounters(state, times);
    const double per = static_cast<double>(std::max(1L, transitions));
    state.counters["frames_over_11ms"] = static_cast<double>(over) / per;
    // How often a scaling window was composed into its picture, and shapes rasterised.
    state.counters["compositions"] =
        static_cast<double>(game.window->impl().recorder->groupCompositions() - composedBefore) /
        per;
    state.counters["shapes"] =
        static_cast<double>(game.window->shapeRasterizations() - shapesBefore) / per;
}

// The floor: one opaque texture the size of the window copied over it, and the present.
void BM_FullWindowBlit(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::unique_ptr<SdlBackend> window = OpenWindow(w, h);
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Renderer* r = window->impl().renderer;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(t);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_FullWindowBlit)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, Title, Moment::Title)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, BusyRun, Moment::BusyRun)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, PauseWindow, Moment::PauseWindow)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, QuestsWindow, Moment::QuestsWindow)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, UpgradesWindow, Moment::UpgradesWindow)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, TurningWheel, Moment::TurningWheel)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, PauseWindowDrawnWhole, Moment::PauseWindow, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, QuestsWindowDrawnWhole, Moment::QuestsWindow, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_GameFrame, UpgradesWindowDrawnWhole, Moment::UpgradesWindow, false)
    ->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WindowTransition, UpgradesOpenAndBack, Transition::UpgradesOpenAndBack)
    ->Apply(Sizes)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WindowTransition, RevivePrompt, Transition::RevivePrompt)
    ->Apply(Sizes)
    ->Iterations(1);

BENCHMARK_MAIN();
