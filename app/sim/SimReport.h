#pragma once
// What a simulation saw: the summary printed at its end, and every invariant breach.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::sim {

struct Breach {
    int64_t frame;
    std::string what;
};

struct SimReport {
    int runs = 0;
    int64_t scoreSum = 0;
    int32_t bestScore = 0;
    int64_t wapplesEarned = 0;
    int64_t cupcakesEarned = 0;
    int revives = 0;
    int abandonedRuns = 0;  // left through the pause menu after SimOptions::maxRunSeconds
    int titleVisits = 0;
    int chocoTopUps = 0;  // the developer key pressed when the player had nothing left to pay with
    std::map<std::string, int> crashesByTag;
    std::map<std::string, int> crashesBySet;  // by the course set the obstacle came with
    // Power-ups the wafer picked up, by their pickup's tag.
    std::map<std::string, int> powerUpsByTag;
    int powerUpsTaken = 0;
    int savesChecked = 0;

    // A player's life (the player and cheat policies).
    int days = 0;
    int32_t levelReached = 0;
    std::vector<std::pair<int32_t, int>> levelDays;  // each level, from 2 on, and the day it came
    int launches = 0;      // the game started (the first time and after each close)
    int sessions = 0;      // times the player came to play
    int focusReturns = 0;  // the game left in the background and taken up again
    int clockMoves = 0;    // the device clock set off by the player
    int flags = 0;         // times the game caught a moved clock
    int strikesCounted = 0, warnings = 0, wapplesDeducted = 0;  // the penalty's three steps
    int hourlyClaims = 0;
    int dailyClaims = 0;
    int wheelSpins = 0;
    int upgradesBought = 0;
    int storeExchanges = 0;
    int wafersChosen = 0;
    int headstartsUsed = 0, doubleWapplesUsed = 0;
    int titleWaferTaps = 0;
    int videosWatched = 0;

    double gameSeconds = 0;
    double cpuSeconds = 0;
    int64_t frames = 0;
    std::vector<Breach> breaches;
    std::string replayFile;  // where the first breach was written out as a replay, if it was

    double MeanScore() const { return runs ? static_cast<double>(scoreSum) / runs : 0.0; }
    double Speedup() const { return cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0.0; }
    void Print(std::ostream& out) const;
};

}  // namespace velmora::sim
