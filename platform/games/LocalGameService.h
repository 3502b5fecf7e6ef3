#pragma once
// LocalGameService: the game service of the desktop game. It keeps the player's achievements and
// leaderboards in an SQLite file of the data folder (GameServiceDatabase) and shows them through
// the game's own drawings of the service's screens. Sign-in is local; services.toml says whether
// it succeeds, fails or answers late, to rehearse the game's answers to each.
//
// The database lives on a thread of its own: every report and every read is handed to it and
// returns at once, so a slow disk or a database another program holds locked drops no frame.
// Answers come back through the main-loop hand-off. The file is open, and SQLite loaded, only
// while the worker has reports or reads to do.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/games/GameService.h"

namespace velmora {

class GameServiceDatabase;

class LocalGameService : public GameService {
  public:
    enum class SignIn { Succeed, Fail, Slow };
    struct Settings {
        std::string databasePath;
        SignIn signIn = SignIn::Succeed;
        std::chrono::milliseconds slowSignIn{4000};  // how late a slow sign-in answers
        // The leaderboards the leaderboards screen shows, in order.
        std::vector<std::string> leaderboards;
        // Seconds since 1970 UTC; empty: the system clock.
        std::function<int64_t()> now;
    };
    // "succeed", "fail" or "slow"; false for anything else.
    static bool ParseSignIn(const std::string& text, SignIn& out);

    explicit LocalGameService(Settings settings);
    ~LocalGameService() override;
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    void Activate() override;
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void IncrementAchievement(const std::string& achievementId, int32_t steps, Done done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, Done done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardsUI() override;
    void Detach() override;

    // Waits until the database has done everything handed to it (tests; the game's close).
    void Flush();

  private:
    using Job = std::function<void(GameServiceDatabase&)>;
    void Submit(Job job);
    // From the worker: runs `reply` on the main loop, unless the game has gone.
    void Answer(std::function<void()> reply);
    // From the worker, after each job: a new problem of the database goes to the player's note.
    void AnswerProblem(GameServiceDatabase& db);
    void Run();
    int64_t Now() const;

    Settings settings_;
    bool signedIn_ = false;  // main thread only

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false, stop_ = false, detached_ = false;
    std::thread worker_;  // started by the first job, under mutex_
};

}  // namespace velmora
