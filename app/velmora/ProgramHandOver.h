#pragma once
// Hands a subcommand over to a program of its own installed beside velmora (the way version
// control tools run their subcommands), so the game's executable need not carry, nor load at
// every start, the libraries only that subcommand uses.
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// Replaces this process with `program` from the folder of velmora's own executable, given
// `words` as its arguments and `invokedAs` as its name (what its help shows: "velmora sim").
// Returns only when that cannot be done, after telling `err` why ("velmora <subcommand>: ..."),
// with exit status 1.
int HandOver(const std::string& subcommand, const std::string& program,
             const std::string& invokedAs, const std::vector<std::string>& words,
             std::ostream& err);

}  // namespace velmora
