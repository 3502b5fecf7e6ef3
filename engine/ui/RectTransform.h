#pragma once
// RectTransform: the layout of a widget inside its parent's rectangle, in canvas units. The
// anchored position is the object's local position (x, y), so clips move widgets like any object;
// the object's local scale scales the widget about its pivot.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Stretch to fill the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in canvas units (origin bottom-left), scale included.
    Rect WorldRect() const;
    // Size in canvas units without scale.
    Vec2 RectSize() const;
};

}  // namespace velmora
