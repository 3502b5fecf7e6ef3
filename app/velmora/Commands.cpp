#include "app/velmora/Commands.h"

namespace velmora {

std::vector<Command> AllCommands() {
    // A subcommand is one entry: {"name", "one line of help", function that sets it up}.
    // A tool that takes its own words can ask for them with sub.allow_extras() and read
    // sub.remaining() when it runs.
    return {};
}

}  // namespace velmora
