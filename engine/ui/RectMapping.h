#pragma once
// How a widget's own rectangle maps to canvas units: world = origin + scale * local, where local
// runs over (0, 0) .. size. Composed down the hierarchy from the canvas.
#include "engine/core/Math.h"

namespace velmora {

class GameObject;

struct RectMapping {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size{1080, 1920};

    Rect WorldRect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
    // The mapping of a child laid out by its RectTransform (or filling this one if it has none).
    RectMapping Child(const GameObject& child) const;
    // The mapping of any object of the user interface.
    static RectMapping Of(const GameObject& object);
};

}  // namespace velmora
