// Playing: the game (or the demo) in a window on the desktop backend, or on the headless backend
// for a bounded run without a display.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <unistd.h>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "app/datafolder/DataFolderCheck.h"
#include "app/simprogram/SimProgram.h"
#include "app/velmora/Commands.h"
#include "app/velmora/DemoScreen.h"
#include "app/velmora/ProgramHandOver.h"
#include "app/velmora/SafeAreaOption.h"
#include "app/velmora/ScreenshotPlay.h"
#include "app/velmora/ServicesSetup.h"
#include "content/GameScreen.h"
#include "engine/backend/Engine.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#if VELMORA_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace velmora {

namespace {

struct PlayOptions {
    std::string dataDir;
    std::string assets = VELMORA_ASSET_DIR;
    int width = 540;
    int height = 960;
    uint64_t seed = 0;
    std::string screenshot;
    double after = 3;
    long frames = 0;
    std::string logLevel;  // empty: diagnostics with the developer's aids, none for a player
    bool headless = false;
    double seconds = 10;
    bool demo = false;
    bool developer = false;
    bool showColliders = false;
    std::string safeArea;  // "x,y,w,h"; empty: the whole window
    ServiceOptions services;
    std::string replay;  // a simulation's replay file to watch, instead of playing
};

// A development build has the developer's aids live; a release build only with --developer.
#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

bool DeveloperAids(const PlayOptions& o) {
    return kDevelopmentBuild || o.developer;
}

void ApplySafeArea(const PlayOptions& o, Scene& scene) {
    if (!o.safeArea.empty()) scene.screen().SetFixedSafeArea(ParseSafeArea(o.safeArea));
}

constexpr const char* kNoDisplay =
    "velmora: there is no display to open a window on.\n"
    "  Play without a window:      velmora --headless --seconds 30\n"
    "  Or use a virtual display:   xvfb-run -s \"-screen 0 1280x1024x24\" velmora\n";

// The screen to play; empty (with the reason printed) when the game's data cannot be read.
ScreenBuilder Builder(const PlayOptions& o) {
    if (o.demo) return MakeDemoScreen();
    std::string error;
    GameSetup setup{o.assets};
    if (!LoadServices(o.assets, o.dataDir.empty() ? DefaultDataFolder() : o.dataDir, o.services,
                      setup, error)) {
        std::cerr << "velmora: " << error << "\n";
        return {};
    }
    ScreenBuilder b = MakeGameScreen(setup, &error);
    if (!b)
        std::cerr << "velmora: "
                  << (error.empty() ? "cannot read the game's data in " + o.assets : error) << "\n";
    return b;
}

// The player's data folder, made if need be. Empty, with the reason on standard error, when it
// is not a folder or cannot be made. A folder the game may not write in is played in all the
// same: the game tells the player that progress cannot be saved, and keeps trying.
std::string DataFolder(const PlayOptions& o) {
    std::string dir = o.dataDir.empty() ? DefaultDataFolder() : o.dataDir;
    bool writable = false;
    std::string why;
    if (!PrepareDataFolder(dir, writable, why)) {
        std::cerr << "velmora: cannot use the data folder " << dir << ": " << why << "\n";
        return "";
    }
    if (!writable) Log::Warn("The data folder {} {}: progress will not be saved", dir, why);
    return dir;
}

// Ends the program once the game has finished what must last (Scene::SendApplicationQuit: the
// save's last record written durably, the game service's reports in its records). The screen and
// everything it holds, the window, the renderer and the sound device are the system's to let go
// at the process's end: tearing the screen down only frees memory the process is about to give
// back and joins threads that have nothing left to do, and closing the sound device only waits
// (SDL's sound thread sleeps out two buffers as the device closes, 46 ms on a real one). A
// sanitizer build tears everything down, so that its leak check sees the whole game.
#if VELMORA_HAS_SDL
int EndPromptly(int status, std::unique_ptr<Scene>& screen) {
#if defined(__SANITIZE_ADDRESS__)
    screen.reset();
    return status;
#else
    (void)screen;
    spdlog::default_logger_raw()->flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
#endif

int RunHeadless(const PlayOptions& o, uint64_t seed) {
    if (!o.screenshot.empty()) {
        std::cerr << "velmora: --screenshot needs a window; leave out --headless (use xvfb-run "
                     "without a display)\n";
        return 2;
    }
    ScreenBuilder builder = Builder(o);
    if (!builder) return 1;
    const std::string data = DataFolder(o);
    if (data.empty()) return 1;
    HeadlessRunner run(std::move(builder), {.width = o.width,
                                            .height = o.height,
                                            .seed = seed,
                                            .dataFolder = data,
                                            .developerAids = DeveloperAids(o)});
    run.scene().audio().record = true;
    ApplySafeArea(o, run.scene());
    if (o.frames > 0)
        run.StepFrames(static_cast<int>(o.frames));
    else
        run.StepSeconds(o.seconds);
    Scene& s = run.scene();
    std::cout << "velmora: ran " << s.clock().frameCount << " frames, " << s.clock().time
              << " s of game time on the headless backend (seed " << seed << "); "
              << s.objects().size() << " objects, " << s.audio().log.size() << " sound commands, "
              << s.application().openedUrls().size() << " addresses opened\n";
    return 0;
}

int RunWindow(const PlayOptions& o, uint64_t seed) {
#if VELMORA_HAS_SDL
    // The data is read before any window opens, so a bad file stops the start at once.
    ScreenBuilder builder = Builder(o);
    if (!builder) return 1;
    SdlBackend::Options bo;
    bo.width = o.width;
    bo.height = o.height;
    bo.showColliders = o.showColliders;
    SdlBackend::Failure failure;
    std::string message;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(bo, failure, message);
    if (!backend) {
        if (failure == SdlBackend::Failure::NoDisplay) {
            std::cerr << "velmora: " << message << "\n" << kNoDisplay;
            return 3;
        }
        std::cerr << "velmora: " << message << "\n";
        return 1;
    }
    auto scenePtr = std::make_unique<Scene>();
    Scene& scene = *scenePtr;
    backend->Attach(scene);
    ApplySafeArea(o, scene);
    scene.random().Seed(seed);
    scene.application().persistentDataPath = DataFolder(o);
    if (scene.application().persistentDataPath.empty()) return 1;
    scene.application().developerAids = DeveloperAids(o);
    Engine engine(scene, *backend);
    scene.SetBuilder(std::move(builder));
    scene.Load();
    int status = 0;
    if (o.screenshot.empty()) {
        engine.Run(o.frames);
    } else {
        // The picture is of the game being played: Play is pressed once the title's menu is in.
        ScreenshotPlay play;
        for (long n = 0;
             !scene.application().quitRequested() && scene.clock().realtimeSinceStartup < o.after &&
             (o.frames <= 0 || n < o.frames);
             ++n) {
            engine.Frame();
            play.AfterFrame(scene);
            backend->WaitForNextFrame(scene);
        }
        if (backend->Capture(o.screenshot)) {
            Log::Info("Wrote {}", o.screenshot);
        } else {
            std::cerr << "velmora: cannot write " << o.screenshot << "\n";
            status = 1;
        }
    }
    scene.SendApplicationQuit();
    return EndPromptly(status, scenePtr);
#else
    (void)o;
    (void)seed;
    std::cerr << "velmora: built without the desktop backend.\n" << kNoDisplay;
    return 3;
#endif
}

}  // namespace

CommandRun SetUpPlay(CLI::App& app) {
    auto o = std::make_shared<PlayOptions>();
    app.add_option("--data-dir", o->dataDir,
                   "Folder of the player's saved data (default: XDG data home/velmora)");
    app.add_option("--assets", o->assets, "Folder of the game's data files")->capture_default_str();
    app.add_option("--width", o->width, "Window width in pixels; with --height, the game's aspect")
        ->capture_default_str()
        ->check(CLI::Range(90, 8192));
    app.add_option("--height", o->height, "Window height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(160, 8192));
    app.add_option("--seed", o->seed,
                   "Seed of the random source (default: the clock; 1 when headless)");
    app.add_option("--screenshot", o->screenshot,
                   "Press Play, play, write the window to this PNG file and exit");
    app.add_option("--after", o->after,
                   "Seconds from the start to the screenshot (Play is pressed at 0.5 s, so less "
                   "shows the title)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--frames", o->frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--log-level", o->logLevel,
                   "off, error, warn, info or debug (default: info with the developer's aids, off "
                   "for a player)")
        ->check(CLI::IsMember({"off", "critical", "error", "warn", "info", "debug", "trace"}));
    app.add_flag("--headless", o->headless, "Run without a window on the headless backend");
    app.add_option("--seconds", o->seconds, "Game seconds of a headless run")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--demo", o->demo, "Show the demo screen of every shape, look and widget");
    app.add_flag("--developer", o->developer,
                 "Developer's aids in a release build: keyboard shortcuts, debug controls, "
                 "diagnostics line (always on in a development build)");
    app.add_flag("--show-colliders", o->showColliders,
                 "Developer aid: outline every collider over the game (red: obstacles)");
    app.add_option("--safe-area", o->safeArea,
                   "Rehearse a notch: the safe part of the window as x,y,width,height in pixels "
                   "from its lower-left corner")
        ->check([](const std::string& v) {
            return ParseSafeArea(v) ? std::string() : "expects x,y,width,height, e.g. 0,0,540,900";
        });
    auto* server = app.add_option("--time-server", o->services.timeServer,
                                  "Base address of the time server (over services.toml); plain "
                                  "http only to this machine");
    app.add_flag("--offline", o->services.offline, "Play without a time server")->excludes(server);
    app.add_option("--replay", o->replay,
                   "Watch a simulation's replay file (velmora sim writes one at its first "
                   "breach) up to a little past its breach; with --headless, without a window")
        ->check(CLI::ExistingFile);
    CLI::App* appPtr = &app;
    return [o, appPtr] {
        // The simulation program plays replays: the game itself never carries its time server.
        if (!o->replay.empty()) {
            std::vector<std::string> words{"--replay", o->replay, "--assets", o->assets};
            if (o->headless) words.emplace_back("--headless");
            if (!o->screenshot.empty()) words.insert(words.end(), {"--screenshot", o->screenshot});
            std::cout.flush();
            return HandOver("--replay", sim::kProgramName, "velmora", words, std::cerr);
        }
        // The diagnostics lines (a first launch's missing save among them) are the developer's:
        // a player's terminal stays quiet unless they ask for a level.
        Log::SetLevel(!o->logLevel.empty() ? o->logLevel : DeveloperAids(*o) ? "info" : "off");
        bool seeded = appPtr->count("--seed") > 0;
        uint64_t seed =
            seeded ? o->seed : (o->headless ? 1 : static_cast<uint64_t>(std::time(nullptr)));
        return o->headless ? RunHeadless(*o, seed) : RunWindow(*o, seed);
    };
}

}  // namespace velmora
