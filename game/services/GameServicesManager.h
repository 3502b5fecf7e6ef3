#pragma once
// GameServicesManager: the one place that talks to the platform's game service: achievements,
// the high-score leaderboards and the service's own screens. The service is handed in with the
// outside services (GameSetup); until one is linked it is a stand-in that keeps the reports in
// memory and shows the screen's stand-in leaderboards window. Sign-in comes with the
// game-service work.
//
// One instance lives for the whole app: it survives returns to the title, and the copy a
// reloaded screen brings is turned away before it can touch anything.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace velmora {

class GameService;
class Scene;

class GameServicesManager : public Component {
  public:
    // Reports an achievement as complete. Needs no instance: without one on the screen the
    // report is only logged.
    static void UnlockAchievement(Scene& scene, const std::string& id);
    static void IncrementAchievement(Scene& scene, const std::string& id, int32_t stepsToIncrement);
    void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();

    // The service reached, taken from the screen's outside services the first time it is
    // needed; null when none was given.
    GameService* Service();

    void Awake() override;

  private:
    std::shared_ptr<GameService> service_;
};

}  // namespace velmora
