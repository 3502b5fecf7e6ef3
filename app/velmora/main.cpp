// velmora: plays the game in a window (or headless), or runs one of its subcommands.
#include <utility>

#include "app/velmora/Commands.h"

#if defined(__SANITIZE_ADDRESS__)
// The desktop bus library keeps a buffer for the life of the process (SDL leaves its shutdown to
// the program, and calling it is unsafe while anything else might use the bus): not our leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    CLI::App app{"Velmora, an endless runner. With no subcommand it plays."};
    velmora::CommandRun play = velmora::SetUpPlay(app);
    std::vector<std::pair<CLI::App*, velmora::CommandRun>> subcommands;
    for (const velmora::Command& c : velmora::AllCommands()) {
        CLI::App* sub = app.add_subcommand(c.name, c.help);
        subcommands.emplace_back(sub, c.setUp(*sub));
    }
    CLI11_PARSE(app, argc, argv);
    for (auto& [sub, run] : subcommands)
        if (sub->parsed()) return run();
    return play();
}
