#pragma once
// How a widget's own rectangle maps to canvas units: world = origin + scale * local, where local
// runs over (0, 0) .. size, for a widget that is not turned. Composed down the hierarchy from the
// canvas. A widget turned about z (its own rotation, or a parent's) is carried round with the
// turn: its centre goes where the turn puts it and `angle` says by how much it is turned; its
// rectangle is then the upright one of its size around that centre, which is where presses land
// and where upright pictures are drawn.
#include "engine/core/Math.h"

namespace velmora {

class GameObject;

struct RectMapping {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size{1080, 1920};
    float angle = 0;  // degrees counter-clockwise

    Vec2 Center() const { return origin + Vec2{size.x * scale.x, size.y * scale.y} * 0.5f; }

    Rect WorldRect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
    // The mapping of a child laid out by its RectTransform (or filling this one if it has none).
    RectMapping Child(const GameObject& child) const;
    // The mapping of any object of the user interface.
    static RectMapping Of(const GameObject& object);
    // A vector turned counter-clockwise.
    static Vec2 Rotate(Vec2 v, float degrees);
};

}  // namespace velmora
