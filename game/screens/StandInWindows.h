#pragma once
// Windows that hold a place until their own content comes: a menu window that only says what
// it will be (the Back key closes it, as it will close the real one).
#include "game/flow/Window.h"

namespace velmora {

class ComingSoonWindow : public Window {
  public:
    void Back() override { Close(); }
};

}  // namespace velmora
