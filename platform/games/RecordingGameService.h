#pragma once
// RecordingGameService: a game service that keeps what the game reports, in memory, and takes
// every report. It stands in for the service until one is linked, and serves the tests and the
// simulation. Its own screens are hooks: the game screen hangs its stand-in window on them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/games/GameService.h"

namespace velmora {

class RecordingGameService : public GameService {
  public:
    bool signedIn = false;    // what IsAuthenticated answers
    bool signInWorks = true;  // what Authenticate answers (and makes signedIn)
    int activateCount = 0, authenticateCount = 0;
    std::vector<std::pair<std::string, double>> progress;  // achievement, percent
    std::vector<std::pair<std::string, int32_t>> increments;
    std::vector<std::pair<std::string, int64_t>> scores;  // leaderboard, score
    int achievementsShown = 0, leaderboardsShown = 0;
    std::function<void()> onShowAchievements, onShowLeaderboards;

    // The achievements reported as unlocked, oldest first.
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> out;
        for (const auto& [id, percent] : progress)
            if (percent >= 100.0) out.push_back(id);
        return out;
    }

    void Activate() override { ++activateCount; }
    void Authenticate(Done done) override {
        ++authenticateCount;
        signedIn = signInWorks;
        if (done) done(signInWorks);
    }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(const std::string& id, double percent, Done done) override {
        progress.emplace_back(id, percent);
        if (done) done(true);
    }
    void IncrementAchievement(const std::string& id, int32_t steps, Done done) override {
        increments.emplace_back(id, steps);
        if (done) done(true);
    }
    void ReportScore(const std::string& board, int64_t score, Done done) override {
        scores.emplace_back(board, score);
        if (done) done(true);
    }
    void ShowAchievementsUI() override {
        ++achievementsShown;
        if (onShowAchievements) onShowAchievements();
    }
    void ShowLeaderboardsUI() override {
        ++leaderboardsShown;
        if (onShowLeaderboards) onShowLeaderboards();
    }
};

}  // namespace velmora
