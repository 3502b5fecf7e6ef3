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

GameServicesManager::GameServicesManager() {
    Handle("SignIn", [this] { SignIn(); });
}

void GameServicesManager::Awake() {
    scene().KeepSingle(*this);
}

void GameServicesManager::Start() {
    Service();  // configured, initialised and made the game's service
    if (!hasSignedIn) {
        Invoke("SignIn", 1.0f);
        // Set now, before the sign-in has answered: one attempt a process.
        hasSignedIn = true;
    }
}

void GameServicesManager::OnApplicationQuit() {
    // The reports handed to the service are in its records before the game ends.
    if (service_ && scene().IsKeptSingle(*this)) service_->Detach();
}

void GameServicesManager::OnDestroy() {
    if (service_ && scene().IsKeptSingle(*this)) service_->Detach();
}

GameService* GameServicesManager::Service() {
    if (!service_)
        if (auto* outside = scene().Find<OutsideServices>(true)) {
            service_ = outside->gameService;
            ids_ = outside->gameServiceIds;
            if (service_) {
                service_->BindMainLoop(&scene().mainLoop());
                service_->Activate();
            }
        }
    return service_.get();
}

const std::string& GameServicesManager::AccountId(const std::string& constant) {
    Service();
    auto it = ids_.find(constant);
    return it == ids_.end() || it->second.empty() ? constant : it->second;
}

void GameServicesManager::SignIn() {
    if (GameService* s = Service())
        s->Authenticate([](bool ok) {
            // The outcome is not kept: the service is asked each time it matters.
            Log::Info("Sign-in {}", ok ? "succeeded" : "failed");
        });
}

void GameServicesManager::UnlockAchievement(Scene& scene, const std::string& id) {
    Log::Info("Achievement {} unlocked", id);
    if (auto* manager = scene.Find<GameServicesManager>(true))
        if (GameService* s = manager->Service())
            s->ReportProgress(manager->AccountId(id), 100.0, Ignore);
}

void GameServicesManager::IncrementAchievement(Scene& scene, const std::string& id,
                                               int32_t stepsToIncrement) {
    if (auto* manager = scene.Find<GameServicesManager>(true))
        if (GameService* s = manager->Service())
            s->IncrementAchievement(manager->AccountId(id), stepsToIncrement, Ignore);
}

void GameServicesManager::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
    Log::Info("Score {} posted to {}", score, leaderboardId);
    if (GameService* s = Service()) s->ReportScore(AccountId(leaderboardId), score, Ignore);
}

void GameServicesManager::ShowAchievementsUI() {
    if (GameService* s = Service()) s->ShowAchievementsUI();
}

bool GameServicesManager::ShowLeaderboardsUI() {
    Log::Info("Leaderboards requested");
    GameService* s = Service();
    const bool signedIn = s && s->IsAuthenticated();
    // Asked for in every case: the service answers a player who is not signed in itself.
    if (s) s->ShowLeaderboardsUI();
    return signedIn;
}

}  // namespace velmora
