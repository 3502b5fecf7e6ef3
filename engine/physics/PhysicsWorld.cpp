#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

PhysicsWorld::PhysicsWorld() {
    events_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider2D* c : colliders_) c->registered_ = false;
}

bool PhysicsWorld::Before(const Touch& x, const Touch& y) {
    if (x.a->serial_ != y.a->serial_) return x.a->serial_ < y.a->serial_;
    return x.b->serial_ < y.b->serial_;
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    c->scaled_ = false;
    c->serial_ = nextSerial_++;
    colliders_.push_back(c);
    byBottom_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c, bool ownerDestroyed) {
    if (!c->registered_) return;
    c->registered_ = false;
    std::erase(colliders_, c);
    std::erase(byBottom_, c);
    std::vector<ContactEvent> ended;
    std::erase_if(touching_, [&](const Touch& t) {
        if (t.a != c && t.b != c) return false;
        ended.push_back({Ref<Collider2D>(t.a), Ref<Collider2D>(t.b), false});
        return true;
    });
    Deliver(ended, ownerDestroyed ? c : nullptr);
}

// Where a collider is and its turn about z, from one walk up its object's hierarchy (the same
// sums as Transform::TransformPoint). Most objects and all their parents are not turned at all;
// their turn is then nought without working out the world rotation. When one of them is turned
// (a course's stick), the world rotation is that one's own: the others' are the identity, which
// leaves a product as it is.
void PhysicsWorld::Place(Collider2D& c) {
    if (!c.scaled_) {
        c.shapeScale_ = c.transform()->lossyScale();
        c.scaled_ = true;
    }
    Vec3 p{c.offset.x, c.offset.y, 0};
    const Transform* turnedOne = nullptr;
    int turned = 0;
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        const Vec3 scaled = Vec3::Scale(t->localScale, p);
        if (t->localRotation.IsIdentity()) {
            p = t->localPosition + scaled;
        } else {
            turnedOne = t;
            ++turned;
            p = t->localPosition + t->localRotation * scaled;
        }
    }
    if (turned > 0 && Turn(c, turned == 1 ? turnedOne->localRotation : c.transform()->rotation()))
        c.shape_ = c.ShapeAt(p.xy(), c.turnCos_, c.turnSin_);
    else
        c.shape_ = c.ShapeAt(p.xy(), 1, 0);
}

bool PhysicsWorld::Turn(Collider2D& c, Quat q) {
    // Only the turn about z matters on the plane. A turned object keeps its turn for many frames
    // (the course's sticks, say): the angle is worked out again only when the rotation changes.
    if (q.z == 0.0f) return false;
    if (q.z != c.turnZ_ || q.w != c.turnW_) {
        c.turnZ_ = q.z;
        c.turnW_ = q.w;
        const float angle = 2.0f * std::atan2(q.z, q.w);
        c.turnCos_ = std::cos(angle);
        c.turnSin_ = std::sin(angle);
    }
    return true;
}

// The course moves its sets together, so last step's order is nearly right and an insertion sort
// puts it back in one pass.
void PhysicsWorld::SortByBottom() {
    for (size_t i = 1; i < byBottom_.size(); ++i) {
        Collider2D* c = byBottom_[i];
        size_t j = i;
        for (; j > 0 && byBottom_[j - 1]->shape_.minY > c->shape_.minY; --j) byBottom_[j] = byBottom_[j - 1];
        byBottom_[j] = c;
    }
}

void PhysicsWorld::FindTouching() {
    found_.clear();
    const size_t n = byBottom_.size();
    for (size_t i = 0; i < n; ++i) {
        Collider2D* a = byBottom_[i];
        const float top = a->shape_.maxY;
        for (size_t j = i + 1; j < n && byBottom_[j]->shape_.minY <= top; ++j) {
            Collider2D* b = byBottom_[j];
            if (!Overlaps(a->shape_, b->shape_)) continue;
            found_.push_back(a->serial_ < b->serial_ ? Touch{a, b} : Touch{b, a});
        }
    }
    std::sort(found_.begin(), found_.end(), Before);
}

// Walks last step's pairs and this step's together: a pair only in this step's began, one only in
// last step's ended.
void PhysicsWorld::CollectChanges() {
    events_.clear();
    auto was = touching_.begin(), is = found_.begin();
    while (was != touching_.end() || is != found_.end()) {
        if (is == found_.end() || (was != touching_.end() && Before(*was, *is))) {
            events_.push_back({Ref<Collider2D>(was->a), Ref<Collider2D>(was->b), false});
            ++was;
        } else if (was == touching_.end() || Before(*is, *was)) {
            events_.push_back({Ref<Collider2D>(is->a), Ref<Collider2D>(is->b), true});
            ++is;
        } else {
            ++was;
            ++is;
        }
    }
    touching_.swap(found_);
}

void PhysicsWorld::Step(float /*dt*/) {
    for (Collider2D* c : colliders_) Place(*c);
    SortByBottom();
    FindTouching();
    CollectChanges();
    // Callbacks may enable, disable or destroy colliders; that changes the lists above but not
    // this step's changes, and a destroyed partner's events are skipped by their references.
    Deliver(events_, nullptr);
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
