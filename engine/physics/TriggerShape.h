#pragma once
// TriggerShape: where a trigger collider is in the world for one physics step (a box, upright or
// turned about the screen's axis, or a circle) with its bounding box, and the overlap test between
// two of them. Shapes that only touch overlap: a pickup lying exactly against the wafer's box is
// collected.
#include "engine/core/Math.h"

namespace velmora {

struct TriggerShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 centre;
    Vec2 half;           // a box's half size
    float radius = 0;    // a circle's radius
    float cos = 1, sin = 0;  // a box's turn; upright is cos 1, sin 0
    // The bounding box, for the sweep that pairs shapes before they are tested.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    // A box turned by the angle whose cosine and sine are given.
    static TriggerShape Box(Vec2 centre, Vec2 half, float cos = 1, float sin = 0);
    static TriggerShape Circle(Vec2 centre, float radius);

    bool turned() const { return sin != 0; }
};

bool Overlaps(const TriggerShape& a, const TriggerShape& b);

}  // namespace velmora
