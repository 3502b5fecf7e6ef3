#pragma once
// GameServicesManager: the one place that talks to the platform's game service: the local
// player's sign-in, achievements, the high-score leaderboards and the service's own screens. The
// service is handed in with the outside services (GameSetup); the game's documents name the
// achievements and leaderboards by their GPGSIds constants, and the service's account says which
// identifier each stands for (OutsideServices::gameServiceIds, from services.toml).
//
// One instance lives for the whole app: it survives returns to the title, and the copy a
// reloaded screen brings is turned away before it can touch anything. It signs the player in
// once, a second after the first start; whether the player is signed in is asked of the service
// each time it matters.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace velmora {

class GameService;
class Scene;

class GameServicesManager : public Component {
  public:
    bool hasSignedIn = false;  // the sign-in has been scheduled: never a second attempt

    GameServicesManager();

    void SignIn();
    // Reports an achievement as complete. Needs no instance: without one on the screen the
    // report is only logged.
    static void UnlockAchievement(Scene& scene, const std::string& id);
    static void IncrementAchievement(Scene& scene, const std::string& id, int32_t stepsToIncrement);
    void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);
    void ShowAchievementsUI();
    // Asks the service for its leaderboards screen, signed in or not. Answers whether the player
    // is signed in: the menu answers a player who is not with its note and the denied sound
    // (GameManager::SocialButtonClick), since the services sit below the game's windows.
    bool ShowLeaderboardsUI();

    // The service reached, taken from the screen's outside services the first time it is
    // needed; null when none was given.
    GameService* Service();
    // The service's identifier for a GPGSIds constant (the constant's own name when the
    // account does not name it).
    const std::string& AccountId(const std::string& constant);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<GameService> service_;
    std::map<std::string, std::string> ids_;
};

}  // namespace velmora
