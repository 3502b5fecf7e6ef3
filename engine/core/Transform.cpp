/*
 * World values are worked out by recursion through the parents and nothing is cached, so a change
 * to a local field shows in every descendant at its next read. The world setters go the other way:
 * they take the parent's part out of the value and store the rest locally. Reparenting uses both
 * directions, reading the world pose under the old parent and writing it back under the new one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace velmora {

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale);
    return s;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quat world) { localRotation = parent_ ? parent_->rotation().Inverse() * world : world; }

// Scale, then turn, then shift, one level at a time: with position (10,0,0), scale 2 and no turn,
// (1,0,0) becomes (12,0,0) in the parent's space.
Vec3 Transform::TransformPoint(Vec3 local) const {
    // Most objects are not turned: the turn is skipped for them (it would leave the point as is).
    Vec3 scaled = Vec3::Scale(localScale, local);
    Vec3 p = localPosition + (localRotation.IsIdentity() ? scaled : localRotation * scaled);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first. An axis with zero scale has no
// inverse and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = localRotation.Inverse() * (p - localPosition);
    auto safe = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    return Vec3::Scale(d, {safe(localScale.x), safe(localScale.y), safe(localScale.z)});
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    std::rotate(it, it + 1, siblings.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf also counts the object itself, so this refuses any parent that would close a loop;
    // the walks up the parents would never end in one.
    if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
    // These must be read before parent_ changes, as they depend on it.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 3 gives a local 2; a zero parent axis keeps
        // the world figure.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject_->RefreshActiveInHierarchy();
}

}  // namespace velmora
