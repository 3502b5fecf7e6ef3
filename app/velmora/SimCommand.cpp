// velmora sim: plays many runs of the real game headless and reports what it saw.
#include <iostream>

#include "app/sim/Simulator.h"
#include "app/velmora/Commands.h"
#include "engine/core/Log.h"

namespace velmora {

Command SimCommand() {
    return {"sim", "Play many runs headless, check the game's rules every frame, report",
            [](CLI::App& sub) -> CommandRun {
                auto options = std::make_shared<sim::SimOptions>();
                auto policy = std::make_shared<std::string>("autoplay");
                auto faults = std::make_shared<std::string>();
                options->assetFolder = VELMORA_ASSET_DIR;
                sub.add_option("--runs", options->runs, "Runs to play (1 to 1000000)")
                    ->check(CLI::Range(1, 1000000));
                sub.add_option("--seed", options->seed,
                               "Seed of the game's random source and the player's");
                sub.add_option("--data-dir", options->dataFolder,
                               "Data folder (default: a fresh temporary one)");
                sub.add_option("--assets", options->assetFolder, "Folder of the game's data files");
                sub.add_option("--policy", *policy, "autoplay or random")
                    ->check(CLI::IsMember({"autoplay", "random"}));
                sub.add_option("--faults", *faults,
                               "Comma-separated: save-every-N, read-only, no-time-server");
                sub.add_option("--runs-per-visit", options->runsPerVisit,
                               "Runs before going back to the title")
                    ->check(CLI::Range(1, 1000000));
                return [options, policy, faults] {
                    std::string error;
                    if (!sim::ParseFaults(*faults, options->faults, error)) {
                        std::cerr << "velmora sim: " << error << "\n";
                        return 2;
                    }
                    options->policy =
                        *policy == "random" ? sim::Policy::Random : sim::Policy::Autoplay;
                    // The game's routine log lines would drown the progress lines.
                    Log::SetLevel("off");
                    sim::SimReport report = sim::Simulate(*options, &std::cout, error);
                    if (!error.empty()) {
                        std::cerr << "velmora sim: " << error << "\n";
                        return 1;
                    }
                    report.Print(std::cout);
                    return report.breaches.empty() ? 0 : 1;
                };
            }};
}

}  // namespace velmora
