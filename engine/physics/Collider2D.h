#pragma once
// Trigger colliders. Overlaps between two enabled colliders of active objects are reported to the
// components of both objects after the physics step: OnTriggerEnter2D once, OnTriggerExit2D when
// they part, when one is disabled, or when one's object is destroyed.
#include "engine/core/Component.h"
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/TriggerShape.h"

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
    // The collider's shape centred at `centre` and turned by the angle of that cosine and sine,
    // at the scale it was given.
    virtual TriggerShape ShapeAt(Vec2 centre, float cos, float sin) const = 0;
    // The object's scale, taken on the first step after the collider is enabled.
    Vec3 shapeScale_{1, 1, 1};
    bool scaled_ = false;
    bool registered_ = false;
    // Numbers colliders in the order they were enabled: contacts are reported in that order.
    uint64_t serial_ = 0;
    TriggerShape shape_;
    // The last world turn seen (its quaternion's z and w) and its angle's cosine and sine.
    float turnZ_ = 0, turnW_ = 1, turnCos_ = 1, turnSin_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    TriggerShape ShapeAt(Vec2 centre, float cos, float sin) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    TriggerShape ShapeAt(Vec2 centre, float cos, float sin) const override;
};

}  // namespace velmora
