#pragma once
// GameService: the platform's game service: the local player's sign-in, achievements, the
// high-score leaderboards and the service's own screens of them. Reports carry a completion
// reply with whether the service took them; the game ignores it (a failed report is neither
// retried nor shown), but it is there for the log and the tests.
//
// The service's two screens are drawn by the game in its own style: the game screen hangs them
// on the service (SetScreens), and Show...UI hands them the service's records on the main loop.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/MainLoopReplies.h"
#include "platform/games/GameRecords.h"

namespace velmora {

class GameService : public MainLoopReplies {
  public:
    using Done = std::function<void(bool succeeded)>;
    using Screen = std::function<void(const GameRecords&)>;
    using Note = std::function<void(const std::string& message)>;

    // Sets the client up with its default configuration and makes it the game's service.
    virtual void Activate() = 0;
    // Signs the local player in; `done` runs on the main loop with whether it worked.
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Progress of an achievement, in percent (100: unlocked).
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int32_t steps,
                                      Done done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Done done) = 0;
    // The service's own screens: each hands the records to the screen hung with SetScreens.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardsUI() = 0;
    // The game is closing: answers still on their way are dropped from here on.
    virtual void Detach() {}

    // The game's drawings of the service's screens, and the note that tells the player when the
    // service cannot keep its records; each screen of the game hangs its own (a return to the
    // title hangs them again).
    void SetScreens(Screen achievements, Screen leaderboards) {
        achievementsScreen_ = std::move(achievements);
        leaderboardsScreen_ = std::move(leaderboards);
    }
    void SetProblemNote(Note note) { problemNote_ = std::move(note); }

  protected:
    void ShowAchievementsScreen(const GameRecords& r) const {
        if (achievementsScreen_) achievementsScreen_(r);
    }
    void ShowLeaderboardsScreen(const GameRecords& r) const {
        if (leaderboardsScreen_) leaderboardsScreen_(r);
    }
    void TellProblem(const std::string& message) const {
        if (problemNote_) problemNote_(message);
    }

  private:
    Screen achievementsScreen_, leaderboardsScreen_;
    Note problemNote_;
};

}  // namespace velmora
