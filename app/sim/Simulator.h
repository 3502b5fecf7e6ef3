#pragma once
// Simulator: plays the real game screen on the headless backend for many runs, checking the
// game's invariants every frame, and reports what it saw.
#include <iosfwd>

#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"

namespace velmora::sim {

// Plays until the runs are done (or the game-time budget runs out). Progress lines go to
// `progress` when given. Returns the report; a breach or a start-up error is in it.
SimReport Simulate(const SimOptions& options, std::ostream* progress, std::string& startError);

}  // namespace velmora::sim
