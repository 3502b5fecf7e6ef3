#pragma once
// NoteWindow: a note that waits for its one button (a failed video, a refused choco). The Back key
// closes it as that button does, so a note over another window never lets the key reach the
// window under it: the player first reads the note, then goes back from the window.
#include <functional>

#include "game/flow/Window.h"

namespace velmora {

class NoteWindow : public Window {
  public:
    // What the note's button does; the Back key does the same.
    std::function<void()> confirm;

    void Back() override {
        if (confirm)
            confirm();
        else
            Close();
    }
};

}  // namespace velmora
