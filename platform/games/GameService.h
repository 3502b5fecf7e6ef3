#pragma once
// GameService: the platform's game service: the local player's sign-in, achievements, the
// high-score leaderboards and the service's own screens of them. Reports carry a completion
// reply with whether the service took them; the game ignores it (a failed report is neither
// retried nor shown), but it is there for the log and the tests.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/MainLoopReplies.h"

namespace velmora {

class GameService : public MainLoopReplies {
  public:
    using Done = std::function<void(bool succeeded)>;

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
    // The service's own screens.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardsUI() = 0;
};

}  // namespace velmora
