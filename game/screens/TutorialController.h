#pragma once
// TutorialController: the tutorial shown before the first run. For now the window offers only
// its skip button, which completes the tutorial and starts the run; the pages come with the
// tutorial work.
#include "engine/core/Component.h"

namespace velmora {

class AudioManager;
class GameManager;
class SessionManager;

class TutorialController : public Component {
  public:
    void Skip();

    void Start() override;

  private:
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
};

}  // namespace velmora
