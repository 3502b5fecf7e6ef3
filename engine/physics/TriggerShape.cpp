#include "engine/physics/TriggerShape.h"

#include <algorithm>
#include <cmath>

namespace velmora {

TriggerShape TriggerShape::Box(Vec2 centre, Vec2 half, float cos, float sin) {
    TriggerShape s;
    s.kind = Kind::Box;
    s.centre = centre;
    s.half = half;
    s.cos = cos;
    s.sin = sin;
    // A turned box reaches as far as its corners do along each axis.
    const float ex = std::fabs(s.cos) * half.x + std::fabs(s.sin) * half.y;
    const float ey = std::fabs(s.sin) * half.x + std::fabs(s.cos) * half.y;
    s.minX = centre.x - ex;
    s.maxX = centre.x + ex;
    s.minY = centre.y - ey;
    s.maxY = centre.y + ey;
    return s;
}

TriggerShape TriggerShape::Circle(Vec2 centre, float radius) {
    TriggerShape s;
    s.kind = Kind::Circle;
    s.centre = centre;
    s.radius = radius;
    s.minX = centre.x - radius;
    s.maxX = centre.x + radius;
    s.minY = centre.y - radius;
    s.maxY = centre.y + radius;
    return s;
}

namespace {

bool CirclesOverlap(const TriggerShape& a, const TriggerShape& b) {
    const float dx = b.centre.x - a.centre.x, dy = b.centre.y - a.centre.y;
    const float reach = a.radius + b.radius;
    return dx * dx + dy * dy <= reach * reach;
}

// The circle's centre in the box's own frame, then the nearest point of the box to it.
bool BoxOverlapsCircle(const TriggerShape& box, const TriggerShape& circle) {
    const float dx = circle.centre.x - box.centre.x, dy = circle.centre.y - box.centre.y;
    const float lx = box.cos * dx + box.sin * dy;
    const float ly = -box.sin * dx + box.cos * dy;
    const float ox = lx - std::clamp(lx, -box.half.x, box.half.x);
    const float oy = ly - std::clamp(ly, -box.half.y, box.half.y);
    return ox * ox + oy * oy <= circle.radius * circle.radius;
}

// How far `box` reaches from its centre along the unit axis (ux, uy).
float Reach(const TriggerShape& box, float ux, float uy) {
    return box.half.x * std::fabs(box.cos * ux + box.sin * uy) +
           box.half.y * std::fabs(-box.sin * ux + box.cos * uy);
}

// Two boxes are apart exactly when one of their four edge directions separates them.
bool BoxesOverlap(const TriggerShape& a, const TriggerShape& b) {
    if (!a.turned() && !b.turned()) return true;  // their bounding boxes, already found to meet
    const float dx = b.centre.x - a.centre.x, dy = b.centre.y - a.centre.y;
    const float axes[4][2] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    for (const auto& axis : axes) {
        const float gap = std::fabs(dx * axis[0] + dy * axis[1]);
        if (gap > Reach(a, axis[0], axis[1]) + Reach(b, axis[0], axis[1])) return false;
    }
    return true;
}

}  // namespace

bool Overlaps(const TriggerShape& a, const TriggerShape& b) {
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    using Kind = TriggerShape::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return CirclesOverlap(a, b);
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    return a.kind == Kind::Box ? BoxOverlapsCircle(a, b) : BoxOverlapsCircle(b, a);
}

}  // namespace velmora
