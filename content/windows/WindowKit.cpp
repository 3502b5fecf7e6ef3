#include "content/windows/WindowKit.h"

#include "game/flow/Window.h"

namespace velmora {

GameObject* WindowKit::PanelOf(Window* w) {
    return w->gameObject()->FindChild("Panel");
}

void WindowKit::Attach(Window& w, GameObject* shade) {
    w.shade = shade;
}

}  // namespace velmora
