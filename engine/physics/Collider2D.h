#pragma once
// Trigger colliders. Overlaps between two enabled colliders of active objects are reported to the
// components of both objects after the physics step: OnTriggerEnter2D once, OnTriggerExit2D when
// they part, when one is disabled, or when one's object is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace velmora {

class PhysicsWorld;

class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // World-space centre, from the object's position and the offset.
    Vec2 WorldCenter() const;

protected:
    friend class PhysicsWorld;
    virtual void AddShape(b2Body& body, Vec3 scale) = 0;
    b2Body* body_ = nullptr;
    Vec3 bodyScale_{1, 1, 1};
    bool registered_ = false;
    // The last world turn seen (its quaternion's z and w) and its angle in radians.
    float turnZ_ = 0, turnW_ = 1, turnAngle_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    void AddShape(b2Body& body, Vec3 scale) override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void AddShape(b2Body& body, Vec3 scale) override;
};

}  // namespace velmora
