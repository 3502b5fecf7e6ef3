/*
 * Keeps a collider listed in the scene's physics world while it is enabled, and builds the shape
 * that the world tests at each step.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace velmora {

void Collider2D::OnEnable() { scene().physics().Add(this); }
// When the object is being destroyed, its own components get no exit callbacks, but its partners'
// still do.
void Collider2D::OnDisable() { scene().physics().Remove(this, gameObject()->isDestroying()); }
void Collider2D::OnDestroy() { scene().physics().Remove(this, true); }

Vec2 Collider2D::WorldCenter() const {
    return transform()->TransformPoint({offset.x, offset.y, 0}).xy();
}

TriggerShape BoxCollider2D::ShapeAt(Vec2 centre, float cos, float sin) const {
    const Vec2 half{std::fabs(size.x * shapeScale_.x) * 0.5f, std::fabs(size.y * shapeScale_.y) * 0.5f};
    return TriggerShape::Box(centre, half, cos, sin);
}

TriggerShape CircleCollider2D::ShapeAt(Vec2 centre, float /*cos*/, float /*sin*/) const {
    // A circle stays round under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
    return TriggerShape::Circle(centre, radius * std::max(std::fabs(shapeScale_.x), std::fabs(shapeScale_.y)));
}

}  // namespace velmora
