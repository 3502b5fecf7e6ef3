#pragma once
// The save-file tool for players and support:
//   velmora save show FILE    prints the player record in FILE as JSON, keys in file order
//   velmora save write FILE   reads such JSON on standard input and writes FILE safely
// A bad file or bad input gives a message on err and a non-zero result, and FILE is left as it
// was.
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

// args are the words after "save", e.g. {"show", "player.sdat"}. Returns the exit status.
int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace velmora
