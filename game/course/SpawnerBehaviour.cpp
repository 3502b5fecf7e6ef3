#include "game/course/SpawnerBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

SpawnerBehaviour::SpawnerBehaviour() {
    Handle("SpawnLevel1", [this] { SpawnLevel1(); });
}

float SpawnerBehaviour::Multiplier() const {
    return gameManager ? gameManager->speedMultiplier : 1.0f;
}

void SpawnerBehaviour::Start() {
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    // The clock starts full: the multiplier does not change during the opening, so the first
    // step of the run places a set at once.
    timePassed = requiredTime = intervalInSeconds / Multiplier();
}

void SpawnerBehaviour::Update() {
    requiredTime = intervalInSeconds / Multiplier();
}

void SpawnerBehaviour::StartSpawning() {
    InvokeRepeating("SpawnLevel1", 0, 1);
}

void SpawnerBehaviour::ResetLevel() {
    timePassed = requiredTime;
}

void SpawnerBehaviour::SpawnLevel1() {
    if (timePassed >= intervalInSeconds / Multiplier()) {
        if (Level1Sets.empty()) return;  // a course without sets stays empty
        int32_t pick = random().Range(0, static_cast<int32_t>(Level1Sets.size()));
        if (const Template* set = Level1Sets[static_cast<size_t>(pick)])
            scene().Instantiate(*set, transform()->position());
        timePassed = 0;
        return;
    }
    if (gameManager && gameManager->IsGamePaused()) return;
    timePassed += 1;
}

Routine SpawnerBehaviour::SpeedUpFirstSpawn() {
    if (!gameManager) co_return;
    gameManager->objectSpeed *= 2;
    co_await WaitForSeconds{waitTime};
    gameManager->objectSpeed /= 2;
}

}  // namespace velmora
