#pragma once
// What a simulation plays: how many runs, from which seed, with which player and which faults.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::sim {

enum class Policy { Autoplay, Random };

struct Faults {
    int failEveryNthSave = 0;  // 0: saves succeed
    bool readOnlyDisk = false;
    bool noTimeServer = false;
    bool slowDisk = false;  // every save takes tens of milliseconds to write, as on a busy phone
    bool adsFail = false;
    bool adsSkip = false;
};

struct SimOptions {
    int runs = 10;
    uint64_t seed = 1;
    std::string dataFolder;   // empty: a fresh temporary folder
    std::string assetFolder;  // the game's data files
    Policy policy = Policy::Autoplay;
    Faults faults;
    int runsPerVisit = 4;  // runs before the player goes back to the title
    // A run that goes on this long is left through the pause menu and counted as abandoned.
    double maxRunSeconds = 900;
    double maxGameSeconds =
        0;                 // stop even if the runs are not done (0: a bound from maxRunSeconds)
    bool progress = true;  // at most one progress line a second of real time
    // Set (from a signal handler) to stop after the current frame: the game is closed as on a
    // normal quit, so its last save reaches the disk. Null: never.
    const std::atomic<bool>* stop = nullptr;
};

// Parses "save-every-3,read-only,no-time-server"; false with a message on a word it does not
// know, and on a fault the simulated game has nothing to act on yet (ads-fail, ads-skip).
bool ParseFaults(const std::string& list, Faults& out, std::string& error);

}  // namespace velmora::sim
