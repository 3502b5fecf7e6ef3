#pragma once
// What a simulation plays: how many runs or days, from which seed, with which player and which
// faults.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/AdScript.h"

namespace velmora {
class Backend;
}

namespace velmora::sim {

// Autoplay steers the wafer well and plays runs back to back; Random presses lanes at random.
// Player lives a player's days: sessions of a few runs with the chores of the title between
// them, hours and nights away, the game closed and opened again now and then. Cheat is the same
// player who moves the device clock to get its chocos and the hourly reward sooner.
enum class Policy { Autoplay, Random, Player, Cheat };

// How the simulation's time server fails, when it does.
enum class TimeServerFault { None, Unreachable, Status500, Garbage, Slow };

struct Faults {
    int failEveryNthSave = 0;  // 0: saves succeed
    bool readOnlyDisk = false;
    TimeServerFault timeServer = TimeServerFault::None;
    bool slowDisk = false;  // every save takes tens of milliseconds to write, as on a busy phone
    // What the ad networks do with every request for a video: fail to load it, have it skipped,
    // never answer; otherwise each video is watched to its end.
    bool adsFail = false;
    bool adsSkip = false;
    bool adsNoAnswer = false;
};

struct SimOptions {
    int runs = 10;
    int days = 0;  // a player's days to live (the player and cheat policies); 0: count runs
    uint64_t seed = 1;
    std::string dataFolder;   // empty: a fresh temporary folder
    std::string assetFolder;  // the game's data files
    Policy policy = Policy::Autoplay;
    Faults faults;
    int runsPerVisit = 4;  // runs before the player goes back to the title
    // The most runs a living player plays in one session (it draws 1 to this many).
    int sessionRuns = 5;
    // A run that goes on this long is left through the pause menu and counted as abandoned; a
    // living player, bored by then, ends it on purpose with a crash.
    double maxRunSeconds = 900;
    double maxGameSeconds =
        0;                 // stop even if the runs are not done (0: a bound from maxRunSeconds)
    bool progress = true;  // at most one progress line a second of real time
    std::string dataOut;   // the figures as JSON lines, one event a line (empty: none)
    // Set (from a signal handler) to stop after the current frame: the game is closed as on a
    // normal quit, so its last save reaches the disk. Null: never.
    const std::atomic<bool>* stop = nullptr;
    // The first breach is written out as a replay in this folder (empty: none is written).
    std::string replayFolder;
    // Stop after this frame, counted over the whole simulation (0: never); a replay stops a
    // little past its breach.
    int64_t stopAfterFrame = 0;
    // Shows every frame in a window as well, at the game's own pace (null: headless only).
    Backend* watcher = nullptr;
    // For the simulation's own tests: the first frame a run's score reaches this, the player's
    // wapples are spoiled below zero, a breach the invariants must catch (0: never).
    int32_t spoilWapplesAtScore = 0;
};

// True for the policies that live days rather than count runs.
inline bool LivesDays(Policy p) {
    return p == Policy::Player || p == Policy::Cheat;
}

// "autoplay", "random", "player", "cheat"; ParsePolicy reads them back (false on another word).
const char* PolicyName(Policy policy);
bool ParsePolicy(const std::string& name, Policy& out);

// Parses "save-every-3,read-only,no-time-server,ads-skip"; false with a message on a word it does
// not know, and on two ads faults at once.
bool ParseFaults(const std::string& list, Faults& out, std::string& error);

// The words ParseFaults reads back as these faults, comma-separated ("" for none).
std::string FaultWords(const Faults& faults);

// The script of the simulated game's ad networks for these faults. The networks answer inline
// and play their videos on the game's player, so a seed's runs are the same on every machine.
AdScript AdScriptFor(const Faults& faults);

}  // namespace velmora::sim
