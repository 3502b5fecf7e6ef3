#pragma once
// TutorialController: the tutorial shown before the first run. For now the window offers only
// its skip button, which completes the tutorial and starts the run; the pages come with the
// tutorial work.
#include "game/flow/Window.h"

namespace velmora {

class AudioManager;
class GameManager;
class SessionManager;

class TutorialController : public Window {
  public:
    void Skip();
    // The Back key leaves the how-to-play open: a run starts only through it.
    void Back() override {}

    void Start() override;

  private:
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
};

}  // namespace velmora
