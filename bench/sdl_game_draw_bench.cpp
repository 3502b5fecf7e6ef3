// The real game screen drawn through the desktop backend: the title, a busy run (light-speed and
// the magnet with the sets' pickups) and a run with the pause window open, at the game's window
// size (540 x 960) and at phone resolution (1080 x 1920). Each frame is a whole frame of the
// game: the scene's tick on a fixed step, then Present. Beside them, the floor: one copy of one
// opaque window-sized texture and the present, which no frame can go below.
//
// Needs a display as large as the larger window:
//   xvfb-run -a -s "-screen 0 1200x2000x24" ./build/release/bench/sdl_game_draw_bench
//       --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "content/GameScreen.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBackendImpl.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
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

enum class Moment { Title, BusyRun, PauseWindow };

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
        if (moment == Moment::Title) {
            run->StepSeconds(3);  // the title's light has come up
            return;
        }
        run->StepSeconds(0.5);
        ses().isTutorialCompleted = true;
        run->Click("Canvas/Menu/Buttons/PlayButton");
        run->StepUntil([&] { return gm().openingsCleared; }, 20);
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
    void Frame() {
        run->StepFrames(1);
        window->Present(run->scene());
    }
};

void BM_GameFrame(benchmark::State& state, Moment moment) {
    GameOnScreen game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), moment);
    if (!game.window) {
        state.SkipWithError("no display");
        return;
    }
    for (int i = 0; i < 30; ++i) game.Frame();  // warm the caches
    long frames = 0, allocations = 0;
    const long shapesBefore = game.window->shapeRasterizations(),
               textBefore = game.window->textRasterizations();
    for (auto _ : state) {
        if (moment == Moment::BusyRun && frames % 90 == 0) game.Arm();
        long before = gAllocations.load();
        game.Frame();
        allocations += gAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(game.run->scene().objects().size());
    state.counters["shapes_per_frame"] =
        static_cast<double>(game.window->shapeRasterizations() - shapesBefore) /
        static_cast<double>(frames);
    state.counters["labels_per_frame"] =
        static_cast<double>(game.window->textRasterizations() - textBefore) /
        static_cast<double>(frames);
    state.counters["tinted"] = static_cast<double>(game.window->impl().shapes->tintedCount());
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

BENCHMARK_MAIN();
