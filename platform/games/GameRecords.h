#pragma once
// GameRecords: what the game service keeps of the player, as its two screens show it: every
// achievement it has heard of (its progress, its increments and when it was first completed) and,
// for each leaderboard, the best scores with the time each was reported, the player's best and
// that best's rank on the board.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct AchievementRecord {
    std::string id;
    double percent = 0;       // 100: unlocked
    int32_t steps = 0;        // increments so far
    int64_t completedAt = 0;  // seconds since 1970-01-01 UTC when first completed; 0: not yet
};

struct ScoreRecord {
    int64_t score = 0;
    int64_t reportedAt = 0;  // seconds since 1970-01-01 UTC
};

struct LeaderboardRecord {
    std::string id;
    std::vector<ScoreRecord> top;  // best first, at most kTopScores
    bool hasBest = false;
    int64_t best = 0;
    int32_t rank = 0;  // 1: the best score of the board
};

struct GameRecords {
    static constexpr int kTopScores = 10;
    std::vector<AchievementRecord> achievements;
    std::vector<LeaderboardRecord> leaderboards;
    // Why the records could not be read ("" when they were).
    std::string problem;

    const AchievementRecord* Achievement(const std::string& id) const {
        for (const auto& a : achievements)
            if (a.id == id) return &a;
        return nullptr;
    }
    const LeaderboardRecord* Leaderboard(const std::string& id) const {
        for (const auto& b : leaderboards)
            if (b.id == id) return &b;
        return nullptr;
    }
};

}  // namespace velmora
