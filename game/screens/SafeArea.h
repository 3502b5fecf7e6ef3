#pragma once
// SafeArea: keeps the panel it sits on inside the part of the screen that notches and rounded
// corners leave free. Each frame it asks the screen for its safe area and, when that differs from
// the one it applied last, anchors the panel to exactly that rectangle (as fractions of the
// screen), so the panel follows a rotation or a window that changes size.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class RectTransform;

class SafeArea : public Component {
  public:
    RectTransform* Panel = nullptr;
    Rect LastSafeArea{0, 0, 0, 0};

    void Refresh();

    void Awake() override;
    void Update() override;

  private:
    Rect GetSafeArea() const;
    // The surface the safe area was applied on: a fixed safe area (a rehearsed notch) stays the
    // same rectangle when the window takes its size, but its share of the screen changes.
    int appliedWidth_ = 0, appliedHeight_ = 0;
    void ApplySafeArea(const Rect& r);
};

}  // namespace velmora
