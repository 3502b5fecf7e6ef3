#pragma once
// Windows that hold a place until their own content comes: a menu window that only says what
// it will be (the Back key closes it, as it will close the real one), and the quests window
// between a run and its result, whose Continue (or the Back key) leads on to the result window.
#include "game/flow/Window.h"

namespace velmora {

class ComingSoonWindow : public Window {
  public:
    void Back() override { Close(); }
};

class QuestsStandInWindow : public Window {
  public:
    void Continue();
    void Back() override { Continue(); }
};

}  // namespace velmora
