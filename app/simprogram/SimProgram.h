#pragma once
// What the game program and the simulation program agree on: the simulation's own executable,
// which `velmora sim` hands its words to, and the line that tells what it does.
namespace velmora::sim {

// Built in the same folder as `velmora`.
inline constexpr const char* kProgramName = "velmora-sim";

inline constexpr const char* kSummary =
    "Play many runs headless, check the game's rules every frame, report";

}  // namespace velmora::sim
