#include "app/velmora/Commands.h"

#include <iostream>

#include "app/velmora/SaveTool.h"
#include "engine/core/Log.h"

namespace velmora {

Command SimCommand();

namespace {

Command SaveCommand() {
    return {"save", "Show or write a player record: save show FILE | save write FILE < JSON",
            [](CLI::App& sub) -> CommandRun {
                sub.allow_extras();
                return [&sub] {
                    // The tool's own output is the record; the game's routine log lines would mix in.
                    Log::SetLevel("warn");
                    return RunSaveTool(sub.remaining(), std::cin, std::cout, std::cerr);
                };
            }};
}

}  // namespace

std::vector<Command> AllCommands() {
    // A subcommand is one entry: {"name", "one line of help", function that sets it up}.
    // A tool that takes its own words can ask for them with sub.allow_extras() and read
    // sub.remaining() when it runs.
    return {SaveCommand(), SimCommand()};
}

}  // namespace velmora
