#pragma once
// ScrollRect: a viewport over a taller (or wider) content child that the player drags.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace velmora {

class RectTransform;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // 0..1 on each axis: (0, 1) shows the top-left of the content.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    // Drags the content by a delta in canvas units, kept within its bounds.
    void Drag(Vec2 delta);

private:
    Vec2 Overflow() const;
};

}  // namespace velmora
