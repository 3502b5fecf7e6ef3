#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace velmora {

void Collider2D::OnEnable() { scene().physics().Add(this); }
void Collider2D::OnDisable() { scene().physics().Remove(this, gameObject()->isDestroying()); }
void Collider2D::OnDestroy() { scene().physics().Remove(this, true); }

Vec2 Collider2D::WorldCenter() const {
    return transform()->TransformPoint({offset.x, offset.y, 0}).xy();
}

void BoxCollider2D::AddShape(b2Body& body, Vec3 scale) {
    b2PolygonShape shape;
    // Box2D pads every polygon with a thin skin; take it off so the box meets exactly at its size.
    const float k = PhysicsWorld::kUnitsToBox2D;
    float hx = std::max(1e-4f, std::fabs(size.x * scale.x) * 0.5f * k - b2_polygonRadius);
    float hy = std::max(1e-4f, std::fabs(size.y * scale.y) * 0.5f * k - b2_polygonRadius);
    shape.SetAsBox(hx, hy);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = true;
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Collider2D*>(this));
    body.CreateFixture(&fd);
}

void CircleCollider2D::AddShape(b2Body& body, Vec3 scale) {
    b2CircleShape shape;
    shape.m_radius = std::max(1e-4f, radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) * PhysicsWorld::kUnitsToBox2D);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = true;
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Collider2D*>(this));
    body.CreateFixture(&fd);
}

}  // namespace velmora
