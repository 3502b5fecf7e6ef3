// velmora sim: the simulation is a program of its own (velmora-sim, beside velmora); this
// subcommand hands every word after `sim`, --help included, over to it.
#include <iostream>

#include "app/simprogram/SimProgram.h"
#include "app/velmora/Commands.h"
#include "app/velmora/ProgramHandOver.h"

namespace velmora {

Command SimCommand() {
    return {"sim", sim::kSummary, [](CLI::App& sub) -> CommandRun {
                // The simulation program reads its own options and help: here every word after
                // `sim` is kept as it was typed.
                sub.set_help_flag();
                sub.prefix_command();
                return [&sub] {
                    std::cout.flush();
                    // Named as it was started, so its help reads "velmora sim [OPTIONS]".
                    const std::string invokedAs = sub.get_parent()->get_name() + " sim";
                    return HandOver("sim", sim::kProgramName, invokedAs, sub.remaining(),
                                    std::cerr);
                };
            }};
}

}  // namespace velmora
