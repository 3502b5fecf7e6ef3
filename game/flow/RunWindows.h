#pragma once
// The windows of a run and what the device Back key does on each: the pause window keeps the run
// paused, its confirmation answers "no" (back to the pause window), the revive prompt declines the
// revive, the result window returns to the title and the no-choco window closes. The notes over
// them (a failed video, a refused choco, a refused double offer) are NoteWindows: the key closes
// the note as its OK button does, never the window under it.
#include "game/flow/Window.h"

namespace velmora {

class GameManager;

class RunWindow : public Window {
  protected:
    GameManager* Game() const;
};

class PauseWindow : public RunWindow {
  public:
    void Back() override {}
};

class PauseConfirmationWindow : public RunWindow {
  public:
    void Back() override;
};

class ReviveWindow : public RunWindow {
  public:
    void Back() override;
};

class ResultWindow : public RunWindow {
  public:
    void Back() override;
};

class NoChocoWindow : public RunWindow {
  public:
    void Back() override;
};

}  // namespace velmora
