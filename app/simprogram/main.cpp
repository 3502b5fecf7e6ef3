// velmora-sim: plays many runs of the real game headless and reports what it saw. Players reach
// it as `velmora sim`, which hands its words over; it is a program of its own so that the game
// never loads the time server (and its TLS libraries) that the simulated game plays against.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>

#include "app/sim/ReportDrawing.h"
#include "app/sim/Simulator.h"
#include "app/simprogram/SimProgram.h"
#include "engine/core/Log.h"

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
    CLI11_PARSE(app, argc, argv);

    std::string error;
    if (!sim::ParseFaults(faults, options.faults, error)) {
        std::cerr << "velmora sim: " << error << "\n";
        return 2;
    }
    options.policy = policy == "random"   ? sim::Policy::Random
                     : policy == "player" ? sim::Policy::Player
                     : policy == "cheat"  ? sim::Policy::Cheat
                                          : sim::Policy::Autoplay;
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
