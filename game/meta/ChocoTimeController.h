#pragma once
// ChocoTimeController: the chocos that refill by themselves, one every 300 s of real time up to
// the maximum. For now it brings the chocos up to date once when the screen starts, from the
// time passed since the last check; the server check, the clock tests, the running refill and
// the hourly reward come with the energy work.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class SessionManager;

class ChocoTimeController : public Component {
  public:
    bool isGameInitialized = false;
    bool isWalkFirst = true;
    bool isCurrentlyOnline = false;
    int32_t chocoTimerValue = 0;

    // Binds to the current screen's controllers.
    void SetReferences();

    void Start() override;

  private:
    Routine StartUp();
    void CatchUpEnergy();

    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
};

}  // namespace velmora
