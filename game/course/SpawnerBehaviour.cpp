#include "game/course/SpawnerBehaviour.h"

namespace velmora {

SpawnerBehaviour::SpawnerBehaviour() {
    Handle("SpawnLevel1", [] {});
}

void SpawnerBehaviour::StartSpawning() {
    isSpawning = true;
    InvokeRepeating("SpawnLevel1", 0, 1);
}

void SpawnerBehaviour::ResetLevel() {
    timePassed = requiredTime;
}

}  // namespace velmora
