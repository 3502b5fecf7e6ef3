#pragma once
// PhysicsWorld: trigger contacts between the enabled colliders of active objects. Before each
// step every collider is placed where its object is; a sweep up the screen pairs the colliders
// whose bounding boxes meet, their shapes are tested, and the pairs that began or stopped touching
// since the last step are reported after it, in the order their colliders were enabled. A shape
// takes the object's scale on the first step after its collider is enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Collider2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider2D* c);
    // Forgets the collider; partners still touching it get OnTriggerExit2D at once.
    void Remove(Collider2D* c, bool ownerDestroyed);
    // Places the colliders, finds the contacts, then delivers those that began and ended.
    void Step(float dt);
    size_t colliderCount() const { return colliders_.size(); }

    struct ContactEvent {
        Ref<Collider2D> a, b;
        bool begin;
    };

private:
    // Two touching colliders, `a` enabled before `b`.
    struct Touch {
        Collider2D* a;
        Collider2D* b;
    };
    static bool Before(const Touch& x, const Touch& y);

    static void Place(Collider2D& c);
    // Whether the collider, at world rotation q, is turned on the plane; its turn's cosine and
    // sine are then up to date.
    static bool Turn(Collider2D& c, Quat q);
    void SortByBottom();
    void FindTouching();
    void CollectChanges();
    void Deliver(std::vector<ContactEvent>& events, const Collider2D* skip);

    std::vector<Collider2D*> colliders_;  // in the order they were enabled
    std::vector<Collider2D*> byBottom_;   // the same, by the bottom of their bounding boxes
    std::vector<Touch> touching_;         // as of the last step, in the order of Before
    std::vector<Touch> found_;            // this step's, the same way
    std::vector<ContactEvent> events_;
    uint64_t nextSerial_ = 1;
};

}  // namespace velmora
