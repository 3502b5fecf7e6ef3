#pragma once
// What a simulation plays: how many runs, from which seed, with which player and which faults.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/AdScript.h"

namespace velmora::sim {

enum class Policy { Autoplay, Random };

struct Faults {
    int failEveryNthSave = 0;  // 0: saves succeed
    bool readOnlyDisk = false;
    bool noTimeServer = false;
    bool slowDisk = false;  // every save takes tens of milliseconds to write, as on a busy phone
    // What the ad networks do with every request for a video: fail to load it, have it skipped,
    // never answer; otherwise each video is watched to its end.
    bool adsFail = false;
    bool adsSkip = false;
    bool adsNoAnswer = false;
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

// Parses "save-every-3,read-only,no-time-server,ads-skip"; false with a message on a word it does
// not know, and on two ads faults at once.
bool ParseFaults(const std::string& list, Faults& out, std::string& error);

// The script of the simulated game's ad networks for these faults. The networks answer inline
// and play their videos on the game's player, so a seed's runs are the same on every machine.
AdScript AdScriptFor(const Faults& faults);

}  // namespace velmora::sim
