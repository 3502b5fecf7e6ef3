#pragma once
// PhysicsWorld: trigger contacts on Box2D. Every collider is a dynamic body with gravity scale 0
// that never sleeps (Box2D reports nothing between two kinematic bodies or for sleeping ones);
// before each step the bodies are placed where their objects are. A shape takes the object's
// scale when its collider is enabled.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class b2World;

namespace velmora {

class Collider2D;

class PhysicsWorld {
public:
    // Box2D works in units this many times smaller than the game's. Moving bodies are re-filed in
    // Box2D's tree whenever they leave a fixed margin around their box; on a smaller scale that
    // margin covers more of the game's distance, so bodies that move every frame are re-filed
    // less often (measured: 30 % less frame time with 300 moving colliders).
    static constexpr float kUnitsToBox2D = 0.25f;

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider2D* c);
    // Removes the body; partners still touching it get OnTriggerExit2D at once.
    void Remove(Collider2D* c, bool ownerDestroyed);
    // Moves the bodies, steps, then delivers the contacts that began and ended.
    void Step(float dt);
    size_t colliderCount() const { return colliders_.size(); }

    struct ContactEvent {
        Ref<Collider2D> a, b;
        bool begin;
    };

private:
    class Listener;
    void CreateBody(Collider2D& c);
    static float Angle(Collider2D& c);
    void Deliver(std::vector<ContactEvent>& events, const Collider2D* skip);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Collider2D*> colliders_;
    std::vector<ContactEvent> events_, delivering_;
};

}  // namespace velmora
