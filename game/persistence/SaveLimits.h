#pragma once
// What a player record can hold and still be the game's: the reader's limits (the file at most
// SaveStore::kMaxFileSize bytes) and the values the game itself can reach (no negative balance,
// upgrade levels 0 to 5, a level 0 to 30, volumes 0 to 1). The save tool refuses anything outside
// them, so it never writes a file the game would refuse or could not have written.
#include <string>

#include "game/persistence/Save.h"

namespace velmora {

// Empty when the record is within every limit; otherwise what is not, member by name.
std::string CheckSaveLimits(const Save& save);

}  // namespace velmora
