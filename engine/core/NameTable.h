#pragma once
// The names of timers and handlers ("DestroyCollectible", "CheckDistanceToWafer"), each kept once
// for the whole program: a timer or handler holds a view of its name, so making one copies no
// string. The names are the game's own, written in its code, so the table stays small; only the
// main loop uses it, like the components that name them.
#include <string_view>

namespace velmora {

// A view of the same characters that lives as long as the program.
std::string_view InternName(std::string_view name);

}  // namespace velmora
