#include "game/services/GameServicesManager.h"

#include "engine/core/Log.h"

namespace velmora {

namespace {
GameServicesManager* current = nullptr;
}

void GameServicesManager::Awake() {
    current = this;
}

void GameServicesManager::OnDestroy() {
    if (current == this) current = nullptr;
}

void GameServicesManager::UnlockAchievement(const std::string& id) {
    Log::Info("Achievement {} unlocked", id);
    if (current) current->unlockedAchievements.push_back(id);
}

void GameServicesManager::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
    Log::Info("Score {} posted to {}", score, leaderboardId);
    postedScores.emplace_back(leaderboardId, score);
}

void GameServicesManager::ShowLeaderboardsUI() {
    Log::Info("Leaderboards requested");
    if (Window* w = leaderboardsWindow.Get()) w->Open();
}

}  // namespace velmora
