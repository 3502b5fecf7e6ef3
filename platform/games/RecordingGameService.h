#pragma once
// RecordingGameService: a game service that keeps what the game reports, in memory, and takes
// every report. It stands in for the service until one is linked, and serves the tests and the
// simulation. Its screens show what it keeps to a signed-in player, through the game's drawings
// of them, and count how often they were asked for.
#include <algorithm>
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
        if (signedIn) ShowAchievementsScreen(Records());
    }
    void ShowLeaderboardsUI() override {
        ++leaderboardsShown;
        if (signedIn) ShowLeaderboardsScreen(Records());
    }

    // What it keeps, as the service's screens show it (no times: it keeps none).
    GameRecords Records() const {
        GameRecords r;
        for (const auto& [id, percent] : progress) {
            AchievementRecord* a = Find(r, id);
            a->percent = std::max(a->percent, percent);
        }
        for (const auto& [id, steps] : increments) Find(r, id)->steps += steps;
        for (const auto& [board, score] : scores) {
            const std::string& id = board;  // clang 14 lambdas capture no structured binding
            auto it = std::find_if(r.leaderboards.begin(), r.leaderboards.end(),
                                   [&](const LeaderboardRecord& b) { return b.id == id; });
            if (it == r.leaderboards.end()) it = r.leaderboards.insert(it, {.id = board});
            it->top.push_back({score, 0});
        }
        for (auto& b : r.leaderboards) {
            std::stable_sort(
                b.top.begin(), b.top.end(),
                [](const ScoreRecord& x, const ScoreRecord& y) { return x.score > y.score; });
            if (b.top.size() > GameRecords::kTopScores) b.top.resize(GameRecords::kTopScores);
            b.hasBest = true;
            b.best = b.top.front().score;
            b.rank = 1;
        }
        return r;
    }

  private:
    static AchievementRecord* Find(GameRecords& r, const std::string& id) {
        for (auto& a : r.achievements)
            if (a.id == id) return &a;
        r.achievements.push_back({.id = id});
        return &r.achievements.back();
    }
};

}  // namespace velmora
