#pragma once
// SpawnerBehaviour: brings the course sets in below the visible course. From the run start on it
// steps once a second: when its clock is full it places a randomly chosen set at its own place
// (paused or not), otherwise it advances the clock while the game is not paused. The faster the
// course, the sooner the clock is full.
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class SessionManager;
struct Template;

class SpawnerBehaviour : public Component {
  public:
    GameManager* gameManager = nullptr;
    // The sets to choose from, all equally likely; they live as long as the screen builder.
    std::vector<const Template*> Level1Sets;
    // Spawn interval at course speed multiplier 1; the debug input may change it.
    float intervalInSeconds = 4.5f;
    float timePassed = 0;
    float requiredTime = 0;
    // Length of the first-spawn speed-up (SpeedUpFirstSpawn), which the run does not use.
    float waitTime = 1;
    bool isFirstDone = false;
    SessionManager* sesMan = nullptr;

    SpawnerBehaviour();
    void Start() override;
    void Update() override;

    // From the run start on, for the rest of the screen: a step at once, then every second.
    void StartSpawning();
    // After a restart the clock starts again from the latest required time.
    void ResetLevel();

  private:
    void SpawnLevel1();
    float Multiplier() const;
    // Doubles the course speed for waitTime seconds. Kept for tuning sessions; nothing starts it.
    Routine SpeedUpFirstSpawn();
};

}  // namespace velmora
