// velmora-sim: plays many runs of the real game headless and reports what it saw. Players reach
// it as `velmora sim`, which hands its words over; it is a program of its own so that the game
// never loads the time server (and its TLS libraries) that the simulated game plays against.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>

#include "app/sim/ReportDrawing.h"
#include "app/sim/SimReplay.h"
#include "app/sim/Simulator.h"
#include "app/simprogram/BreachCamera.h"
#include "app/simprogram/SimProgram.h"
#include "engine/core/Log.h"
#if VELMORA_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif

#if defined(__SANITIZE_ADDRESS__)
// The window's desktop bus library keeps a buffer for the life of the process: not our leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {

// Set by SIGTERM or SIGINT; the simulation stops after its current frame and closes the game as a
// normal quit does, so the last save is finished and flushed rather than cut off.
std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
    stopRequested.store(true);
}

void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    action.sa_flags = SA_RESTART;  // a save being written when the signal comes goes on
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Frames a replay goes on past its breach (two seconds of play), so that what follows is seen.
constexpr int64_t kFramesPastBreach = 180;

// Plays a replay file again, in a window unless `headless`, and says whether its breach came
// again at its frame. Exit status 0 when it did.
int PlayReplay(const std::string& file, bool headless, const std::string& picture,
               const std::string& assets) {
    using namespace velmora;
    sim::Replay replay;
    std::string error;
    if (!sim::ReadReplay(file, replay, error)) {
        std::cerr << "velmora --replay: " << error << "\n";
        return 2;
    }
    sim::SimOptions options = replay.options;
    options.assetFolder = assets;
    options.progress = false;
    options.stopAfterFrame = replay.frame + kFramesPastBreach;
    options.stop = &stopRequested;
    std::cout << "replay: " << sim::PolicyName(options.policy) << " seed " << options.seed
              << ", breach at frame " << replay.frame << " (run " << replay.run;
    if (replay.day > 0) std::cout << ", day " << replay.day;
    std::cout << "): " << replay.what << "\n";
    if (!replay.freshData)
        std::cout << "replay: the simulation began on a data folder of its own; this one begins "
                     "on an empty one, and may go another way\n";
    std::cout.flush();
#if VELMORA_HAS_SDL
    std::unique_ptr<SdlBackend> window;
    std::unique_ptr<sim::BreachCamera> camera;
    if (!headless) {
        SdlBackend::Options wo;
        wo.title = "Velmora replay: seed " + std::to_string(options.seed);
        wo.sound = false;  // the headless game takes the sounds of its frames
        SdlBackend::Failure failure;
        window = SdlBackend::Open(wo, failure, error);
        if (!window) {
            std::cerr << "velmora --replay: cannot open a window (" << error
                      << "); --headless plays the replay without one\n";
            return 1;
        }
        camera = std::make_unique<sim::BreachCamera>(*window, replay.frame, picture);
        options.watcher = camera.get();
    }
#else
    if (!headless) {
        std::cerr << "velmora --replay: this build has no window; --headless plays the replay\n";
        return 1;
    }
#endif
    sim::SimReport report = sim::Simulate(options, nullptr, error);
    if (!error.empty()) {
        std::cerr << "velmora --replay: " << error << "\n";
        return 1;
    }
    const bool same = !report.breaches.empty() && report.breaches.front().frame == replay.frame &&
                      report.breaches.front().what == replay.what;
    if (same)
        std::cout << "replay: the breach came again at frame " << replay.frame << ": "
                  << replay.what << "\n";
    else if (report.breaches.empty())
        std::cout << "replay: no breach by frame " << options.stopAfterFrame << "\n";
    else
        std::cout << "replay: another breach came first, at frame " << report.breaches.front().frame
                  << ": " << report.breaches.front().what << "\n";
#if VELMORA_HAS_SDL
    if (!picture.empty())
        std::cout << (camera && camera->pictureTaken() ? "replay: the breach's frame is in "
                                                       : "replay: no picture taken for ")
                  << picture << "\n";
#endif
    std::cout.flush();
    return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    CLI::App app{sim::kSummary};
    sim::SimOptions options;
    std::string policy = "autoplay";
    std::string faults;
    options.assetFolder = VELMORA_ASSET_DIR;
    std::string reportFile;
    app.add_option("--runs", options.runs, "Runs to play (1 to 1000000)")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--days", options.days,
                   "Days of a player's life to play (the player and cheat policies; 1 to 3650)")
        ->check(CLI::Range(1, 3650));
    app.add_option("--seed", options.seed, "Seed of the game's random source and the player's");
    app.add_option("--data-dir", options.dataFolder,
                   "Data folder (default: a fresh temporary one)");
    app.add_option("--assets", options.assetFolder, "Folder of the game's data files");
    app.add_option("--policy", policy,
                   "autoplay, random, player (lives --days of a player's life) or cheat (the "
                   "same player, moving the device clock)")
        ->check(CLI::IsMember({"autoplay", "random", "player", "cheat"}));
    app.add_option(
        "--faults", faults,
        "Comma-separated: save-every-N, read-only, slow-disk, no-time-server, "
        "time-server-500, time-server-garbage, time-server-slow, one of ads-fail, ads-skip, "
        "ads-no-answer");
    app.add_option("--data-out", options.dataOut,
                   "Write the figures as JSON lines to this file (see docs/sim-data.md)");
    app.add_option("--report", reportFile,
                   "Write the balance report, one self-contained HTML page, to this file");
    app.add_option("--runs-per-visit", options.runsPerVisit, "Runs before going back to the title")
        ->check(CLI::Range(1, 1000000));
    options.replayFolder = ".";
    app.add_option("--replay-dir", options.replayFolder,
                   "Folder to write the first breach's replay to (default: the current folder)");
    std::string replayFile;
    bool headless = false;
    app.add_option("--replay", replayFile,
                   "Play a replay file again, in a window, up to a little past its breach");
    app.add_flag("--headless", headless, "With --replay: play it without a window");
    std::string picture;
    app.add_option("--screenshot", picture,
                   "With --replay: write the window at the breach's frame to this PNG file");
    app.add_option("--spoil-wapples-at-score", options.spoilWapplesAtScore,
                   "For the simulation's own tests: spoil the wapples below 0 the first frame "
                   "a run's score reaches this")
        ->group("");
    CLI11_PARSE(app, argc, argv);
    if (!replayFile.empty()) {
        Log::SetLevel("off");
        StopOnSignals();
        return PlayReplay(replayFile, headless, picture, options.assetFolder);
    }

    std::string error;
    if (!sim::ParseFaults(faults, options.faults, error)) {
        std::cerr << "velmora sim: " << error << "\n";
        return 2;
    }
    sim::ParsePolicy(policy, options.policy);
    if (sim::LivesDays(options.policy) && options.days == 0) options.days = 7;
    // The report is drawn from the figures: they go to a file beside it unless named.
    std::string dataFile = options.dataOut;
    if (!reportFile.empty() && dataFile.empty()) dataFile = reportFile + ".jsonl";
    options.dataOut = dataFile;
    // The game's routine log lines would drown the progress lines.
    Log::SetLevel("off");
    StopOnSignals();
    options.stop = &stopRequested;
    sim::SimReport report = sim::Simulate(options, &std::cout, error);
    if (!error.empty()) {
        std::cerr << "velmora sim: " << error << "\n";
        return 1;
    }
    if (stopRequested.load())
        std::cerr << "velmora sim: stopped by a signal after " << report.runs
                  << " runs; the game was closed and its save flushed\n";
    report.Print(std::cout);
    if (!reportFile.empty() && !sim::DrawReport(dataFile, reportFile, error)) {
        std::cerr << "velmora sim: " << error << "\n";
        return 1;
    }
    return report.breaches.empty() ? 0 : 1;
}
