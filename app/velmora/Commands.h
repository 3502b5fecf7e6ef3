#pragma once
// The velmora command line. Playing is what it does with no subcommand; every other task (save
// files, simulations, ...) is a subcommand registered in AllCommands(), one entry each.
#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

namespace velmora {

// What runs once the command line is parsed; returns the exit status.
using CommandRun = std::function<int()>;

struct Command {
    const char* name;
    const char* help;
    // Adds the subcommand's options to `sub` and returns what runs it.
    std::function<CommandRun(CLI::App& sub)> setUp;
};

// Every subcommand of velmora.
std::vector<Command> AllCommands();

// Playing, in a window or headless: its options go on the main command line.
CommandRun SetUpPlay(CLI::App& app);

}  // namespace velmora
