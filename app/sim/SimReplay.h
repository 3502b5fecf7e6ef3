#pragma once
// A replay: the simulation that broke one of the game's rules, written out so that it can be
// played again. The simulation is the same for a seed and its settings (the game's random
// source, the device clock and the time server all follow the seed), so the settings are the
// whole of its inputs; the breach says where to look. The format is in docs/sim-data.md.
#include <cstdint>
#include <string>

#include "app/sim/SimOptions.h"

namespace velmora::sim {

struct Replay {
    SimOptions options;     // what the simulation played (the settings a replay file keeps)
    bool freshData = true;  // it began on an empty data folder; otherwise on the player's own
    int64_t frame = 0;      // the breach's frame, counted over the whole simulation
    int run = 0;            // the run it came in (1 for the first), and the day of a life
    int day = 0;
    std::string what;  // the breach, as the summary says it
};

// Writes `replay` to `path`; false with the reason in `error`.
bool WriteReplay(const std::string& path, const Replay& replay, std::string& error);
// Reads a replay file; false with the reason (and the line) in `error`.
bool ReadReplay(const std::string& path, Replay& replay, std::string& error);

// The file a simulation writes its first breach to, in `folder`: named by seed and frame.
std::string ReplayPath(const std::string& folder, const Replay& replay);

}  // namespace velmora::sim
