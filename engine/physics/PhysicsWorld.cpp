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

void PhysicsWorld::Step(float dt) {
    for (Collider2D* c : colliders_) {
        if (!c->body_) {
            CreateBody(*c);
            continue;
        }
        Vec2 p = c->WorldCenter() * kUnitsToBox2D;
        Quat q = c->transform()->rotation();
        // Only the turn about z matters on the plane; most objects are not turned at all.
        float angle = (q.z == 0.0f) ? 0.0f : 2.0f * std::atan2(q.z, q.w);
        const b2Vec2& cur = c->body_->GetPosition();
        if (cur.x != p.x || cur.y != p.y || c->body_->GetAngle() != angle) c->body_->SetTransform({p.x, p.y}, angle);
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
