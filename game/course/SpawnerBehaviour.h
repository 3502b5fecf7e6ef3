#pragma once
// SpawnerBehaviour: brings the course sets in below the wafer. For now it keeps only its clock
// and the switches the run uses (start, reset); choosing and placing the sets comes with the
// course work.
#include "engine/core/Component.h"

namespace velmora {

class SpawnerBehaviour : public Component {
  public:
    float intervalInSeconds = 2;
    float timePassed = 0;
    float requiredTime = 0;
    bool isFirstDone = false;
    bool isSpawning = false;

    // From the run start on, for the rest of the screen.
    void StartSpawning();
    // After a restart the clock starts again from the latest required time.
    void ResetLevel();

    SpawnerBehaviour();
};

}  // namespace velmora
