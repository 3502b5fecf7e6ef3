#pragma once
// The game's link to the platform's game service: achievements and the high-score leaderboards.
// For now it keeps what the game reports in memory and in the log; sign-in and the service's own
// screens come with the game-service work.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/Window.h"

namespace velmora {

class GameServicesManager : public Component {
  public:
    // Reports an achievement as complete. Needs no instance: without one the report is only
    // logged.
    static void UnlockAchievement(const std::string& id);
    void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);
    // The service's own leaderboard screen; until it is linked, the screen's stand-in window.
    void ShowLeaderboardsUI();
    Ref<Window> leaderboardsWindow;

    // What has been reported on this screen, oldest first.
    std::vector<std::string> unlockedAchievements;
    std::vector<std::pair<std::string, int64_t>> postedScores;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace velmora
