#pragma once
// SafeInset: keeps a widget anchored to an edge of the screen (the run's score, the pause button,
// the top bar) clear of the band a notch, a rounded corner or a gesture bar takes from that
// edge. It moves the widget in from its laid-out place by the depth of the unsafe band, as the
// safe area, the screen's size or the canvas's scale change; a panel that fills the screen keeps to
// the safe area with SafeArea instead.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Canvas;
class RectTransform;

class SafeInset : public Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Apply();
    RectTransform* rect_ = nullptr;
    const Canvas* canvas_ = nullptr;
    Vec2 laidOut_{0, 0};
    // What the widget was last placed from, and where: a frame with the same screen, canvas
    // settings and anchors, the widget where it was put, has nothing to do.
    struct Placed {
        uint64_t screenVersion = 0;
        Vec2 reference;
        float match = 0;
        Vec2 anchorMin, anchorMax, at;
    };
    Placed placed_;
};

}  // namespace velmora
