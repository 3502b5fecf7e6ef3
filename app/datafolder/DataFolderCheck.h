#pragma once
// The player's data folder as the velmora commands take it: made if need be, and a folder. The
// reason it cannot be used is said in plain words ("is a file, not a folder", "cannot be made:
// Permission denied"). Nothing here throws.
#include <string>

namespace velmora {

// True when `dir` is a folder (made now if missing, readable by the player alone: 0700). `writable`
// tells whether the game may write in it: a game on a read-only folder still plays and says that
// progress cannot be saved.
bool PrepareDataFolder(const std::string& dir, bool& writable, std::string& why);

}  // namespace velmora
