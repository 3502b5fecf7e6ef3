#pragma once
// What a player record can hold and still be the game's: the reader's limits (the file at most
// SaveStore::kMaxFileSize bytes) and the values the game itself can reach (no negative balance,
// upgrade levels 0 to 5, a level 0 to 30, chocos 0 to the full bar, volumes 0 to 1, dates within
// the calendar). One set of limits serves both sides: the save tool refuses anything outside them,
// so it never writes a file the game would change or could not have written, and the game's
// loading brings a value outside them to the nearest value the game holds (a negative balance
// to 0, a level of 31 to 30), so no out-of-range value is ever played.
#include <string>
#include <vector>

#include "game/persistence/Save.h"

namespace velmora {

// Empty when the record is within every limit; otherwise what is not, member by name.
std::string CheckSaveLimits(const Save& save);
// Brings every value outside the limits to the nearest one within; says what it changed.
std::vector<std::string> BringWithinSaveLimits(Save& save);

}  // namespace velmora
