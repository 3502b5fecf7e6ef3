#pragma once
// Transform: position, rotation and scale, local to the parent. World values are derived on demand
// by walking up the (shallow) hierarchy.
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    GameObject* gameObject() const { return gameObject_; }

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Keeps the world position and rotation unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Room for that many children, for a builder that knows how many it will add.
    void ReserveChildren(size_t n) { children_.reserve(n); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    bool IsChildOf(const Transform* other) const;
    // Moves this to the end of its parent's children: it then draws over its siblings.
    void SetAsLastSibling();

  private:
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace velmora
