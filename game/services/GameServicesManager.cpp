#include "game/services/GameServicesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/OutsideServices.h"
#include "platform/games/GameService.h"

namespace velmora {

namespace {

// A failed report is neither retried nor shown.
void Ignore(bool) {}

}  // namespace

void GameServicesManager::Awake() {
    scene().KeepSingle(*this);
}

GameService* GameServicesManager::Service() {
    if (!service_)
        if (auto* outside = scene().Find<OutsideServices>(true)) {
            service_ = outside->gameService;
            if (service_) {
                service_->BindMainLoop(&scene().mainLoop());
                service_->Activate();
            }
        }
    return service_.get();
}

void GameServicesManager::UnlockAchievement(Scene& scene, const std::string& id) {
    Log::Info("Achievement {} unlocked", id);
    if (auto* manager = scene.Find<GameServicesManager>(true))
        if (GameService* s = manager->Service()) s->ReportProgress(id, 100.0, Ignore);
}

void GameServicesManager::IncrementAchievement(Scene& scene, const std::string& id,
                                               int32_t stepsToIncrement) {
    if (auto* manager = scene.Find<GameServicesManager>(true))
        if (GameService* s = manager->Service())
            s->IncrementAchievement(id, stepsToIncrement, Ignore);
}

void GameServicesManager::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
    Log::Info("Score {} posted to {}", score, leaderboardId);
    if (GameService* s = Service()) s->ReportScore(leaderboardId, score, Ignore);
}

void GameServicesManager::ShowAchievementsUI() {
    if (GameService* s = Service()) s->ShowAchievementsUI();
}

void GameServicesManager::ShowLeaderboardsUI() {
    Log::Info("Leaderboards requested");
    if (GameService* s = Service()) s->ShowLeaderboardsUI();
}

}  // namespace velmora
