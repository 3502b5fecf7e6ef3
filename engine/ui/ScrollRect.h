#pragma once
// ScrollRect: a viewport over a taller (or wider) content child that the player drags, as a
// phone's list: the content follows the finger, a press that begins on a button of the list and
// moves past dragThreshold scrolls the list instead of pressing the button, and a flick keeps
// the content gliding after the finger lifts, slowing down until it stops or meets an end.
// Presses reach the content only inside the viewport (UiSystem clips them).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class RectTransform;

class ScrollRect : public Component {
  public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Keep gliding after a flick.
    bool inertia = true;
    // The share of its speed a glide keeps after one second (a phone's list keeps about 13 %).
    float decelerationRate = 0.135f;
    // Canvas units a press must travel before it drags the list rather than presses a button.
    float dragThreshold = 24;

    // 0..1 on each axis: (0, 1) shows the top-left of the content. Setting it stops a glide.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    // Drags the content by a delta in canvas units, kept within its bounds.
    void Drag(Vec2 delta);

    // The finger's part, as the UI system reports it: a press on the list stops its glide, each
    // move drags it, and the lift lets it glide on at the speed of the last moves.
    void BeginDrag();
    void DragBy(Vec2 delta);
    void EndDrag();
    // The glide's speed in canvas units a second; zero when the list stands still.
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void Update() override;

  private:
    Vec2 Overflow() const;
    Vec2 velocity_{};
    Vec2 draggedThisFrame_{};
    bool dragging_ = false;
};

}  // namespace velmora
