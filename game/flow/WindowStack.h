#pragma once
// WindowStack: the windows that are open, in the order they were opened. It sits on the layer
// of the canvas that holds the windows; the top window draws over the others, only the top
// window's shade is shown (it dims and blocks everything under it, open windows included), and
// the device Back key goes to the top window, once a frame. With no window open the key goes to
// the game's own answer (pausing a run, for one).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Window;

class WindowStack : public Component {
  public:
    // The top window, or null when none is open.
    Window* Top() const;
    bool IsOpen(const Window* w) const;
    bool Empty() const { return Top() == nullptr; }
    // The open windows, bottom first.
    std::vector<Window*> OpenWindows() const;

    // The window of a row of the window table (game/flow/WindowRows.h), open or not: the window
    // on the row's object, or the first one inside it (a container's). Null for a row the screen
    // does not have.
    Window* Get(const std::string& row) const;
    // Opens / closes the window of a row; false when there is none.
    bool Open(const std::string& row);
    bool Close(const std::string& row);

    // The Back key as if pressed now: to the top window, or to the answer without windows.
    void Back();
    // The Back key as the windows under `above` see it (Window::PassBack).
    void BackBelow(const Window* above);

    // What the Back key does while no window is open.
    std::function<void()> backWithoutWindow;

    void Update() override;

  private:
    friend class Window;
    void Push(Window* w);
    void Remove(Window* w);
    void RefreshShades();
    std::vector<Ref<Window>> open_;
};

}  // namespace velmora
