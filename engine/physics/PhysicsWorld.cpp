#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(std::vector<ContactEvent>& out) : out_(out) {}
    void BeginContact(b2Contact* c) override { Push(c, true); }
    void EndContact(b2Contact* c) override { Push(c, false); }

private:
    void Push(b2Contact* c, bool begin) {
        auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
        if (a && b) out_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), begin});
    }
    std::vector<ContactEvent>& out_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>(events_)) {
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(false);
    events_.reserve(64);
    delivering_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
    for (Collider2D* c : colliders_) {
        c->body_ = nullptr;
        c->registered_ = false;
    }
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c, bool ownerDestroyed) {
    if (!c->registered_) return;
    c->registered_ = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    if (!c->body_) return;
    size_t before = events_.size();
    world_->DestroyBody(c->body_);  // reports EndContact for every touching partner
    c->body_ = nullptr;
    std::vector<ContactEvent> ended(events_.begin() + static_cast<long>(before), events_.end());
    events_.resize(before);
    Deliver(ended, ownerDestroyed ? c : nullptr);
}

void PhysicsWorld::CreateBody(Collider2D& c) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.awake = true;
    Vec2 p = c.WorldCenter() * kUnitsToBox2D;
    def.position.Set(p.x, p.y);
    c.body_ = world_->CreateBody(&def);
    c.bodyScale_ = c.transform()->lossyScale();
    c.AddShape(*c.body_, c.bodyScale_);
}

namespace {

// Where a collider is in Box2D's units and its turn about z, from one walk up its object's
// hierarchy (the same sums as Transform::TransformPoint). Most objects and all their parents are
// not turned at all; their turn is then nought without working out the world rotation.
struct Placement {
    b2Vec2 centre;
    bool turned = false;
};

Placement Place(const Collider2D& c) {
    Vec3 p{c.offset.x, c.offset.y, 0};
    bool turned = false;
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        const Vec3 scaled = Vec3::Scale(t->localScale, p);
        const bool still = t->localRotation == Quat::Identity();
        turned = turned || !still;
        p = t->localPosition + (still ? scaled : t->localRotation * scaled);
    }
    const Vec2 centre = p.xy() * PhysicsWorld::kUnitsToBox2D;
    return {{centre.x, centre.y}, turned};
}

}  // namespace

float PhysicsWorld::Angle(Collider2D& c) {
    // Only the turn about z matters on the plane. A turned object keeps its turn for many frames
    // (the course's sticks, say): the angle is worked out again only when the rotation changes.
    const Quat q = c.transform()->rotation();
    if (q.z == 0.0f) return 0.0f;
    if (q.z != c.turnZ_ || q.w != c.turnW_) {
        c.turnZ_ = q.z;
        c.turnW_ = q.w;
        c.turnAngle_ = 2.0f * std::atan2(q.z, q.w);
    }
    return c.turnAngle_;
}

void PhysicsWorld::Step(float dt) {
    for (Collider2D* c : colliders_) {
        if (!c->body_) {
            CreateBody(*c);
            continue;
        }
        const Placement at = Place(*c);
        const float angle = at.turned ? Angle(*c) : 0.0f;
        const b2Vec2& cur = c->body_->GetPosition();
        if (cur.x != at.centre.x || cur.y != at.centre.y || c->body_->GetAngle() != angle)
            c->body_->SetTransform(at.centre, angle);
    }
    // A zero step finds and updates contacts but skips the solver: nothing here has velocity,
    // and the objects' positions come from their transforms.
    (void)dt;
    world_->Step(0.0f, 1, 1);
    delivering_.swap(events_);
    events_.clear();
    Deliver(delivering_, nullptr);
    delivering_.clear();
}

void PhysicsWorld::Deliver(std::vector<ContactEvent>& events, const Collider2D* skip) {
    for (auto& e : events) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        auto tell = [&](Collider2D* self, Collider2D* other) {
            if (self == skip) return;
            GameObject* go = self->gameObject();
            if (!go || go->isDestroying()) return;
            for (size_t i = 0; i < go->components().size(); ++i) {
                Component* comp = go->components()[i].get();
                if (!comp->isActiveAndEnabled()) continue;
                if (e.begin)
                    comp->OnTriggerEnter2D(*other);
                else
                    comp->OnTriggerExit2D(*other);
            }
        };
        tell(a, b);
        tell(b, a);
    }
}

}  // namespace velmora
