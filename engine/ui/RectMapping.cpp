/*
 * Lays a widget's rectangle out in canvas units. Of climbs from an object to its nearest Canvas,
 * whose size makes the root mapping, and Child then composes one mapping per level on the way back
 * down, so scale multiplies and angle adds from parent to child. Nothing is cached: each call
 * works the chain out again from the current transforms.
 */
#include "engine/ui/RectMapping.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

RectMapping RectMapping::Child(const GameObject& child) const {
    const auto* rt = child.GetComponent<RectTransform>();
    Vec3 s3 = child.transform()->localScale;
    Vec2 k{s3.x, s3.y};
    Vec2 parentSize = size;
    Vec2 ownSize = parentSize;
    Vec2 pivotPos = parentSize * 0.5f;
    Vec2 pivot{0.5f, 0.5f};
    if (rt) {
        Vec2 aMin{rt->anchorMin.x * parentSize.x, rt->anchorMin.y * parentSize.y};
        Vec2 aMax{rt->anchorMax.x * parentSize.x, rt->anchorMax.y * parentSize.y};
        ownSize = (aMax - aMin) + rt->sizeDelta;
        pivot = rt->pivot;
        // The pivot's place in the parent. With a parent 1000 wide, anchors 0 and 1, sizeDelta -40
        // and pivot 0.5, the width is 960 and the pivot sits at 500 plus the anchored position.
        pivotPos = aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + rt->anchoredPosition();
    }
    // The child's own turn about z, about its pivot.
    const Quat& q = child.transform()->localRotation;
    // Only a pure turn about z counts; a rotation with an x or y part adds no angle.
    const float own = (q.z != 0 && q.x == 0 && q.y == 0)
                          ? 2.0f * std::atan2(q.z, q.w) * (180.0f / 3.14159265358979f)
                          : 0.0f;
    RectMapping m;
    m.scale = {scale.x * k.x, scale.y * k.y};
    m.size = ownSize;
    m.angle = angle + own;
    if (m.angle == 0) {
        Vec2 localOrigin = pivotPos - Vec2{k.x * pivot.x * ownSize.x, k.y * pivot.y * ownSize.y};
        m.origin = origin + Vec2{scale.x * localOrigin.x, scale.y * localOrigin.y};
        return m;
    }
    // The centre, from the pivot, turned by the child's own turn; then into canvas units through
    // this rectangle's turn about its centre.
    Vec2 fromPivot{k.x * (0.5f - pivot.x) * ownSize.x, k.y * (0.5f - pivot.y) * ownSize.y};
    Vec2 centreLocal = pivotPos + Rotate(fromPivot, own);
    Vec2 d = centreLocal - size * 0.5f;
    Vec2 centre = Center() + Rotate(Vec2{scale.x * d.x, scale.y * d.y}, angle);
    m.origin = centre - Vec2{m.scale.x * ownSize.x, m.scale.y * ownSize.y} * 0.5f;
    return m;
}

Vec2 RectMapping::Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float a = degrees * (3.14159265358979f / 180.0f);
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Without a Canvas above it, an object's topmost ancestor gets the default mapping of 1080 by
// 1920.
RectMapping RectMapping::Of(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        RectMapping root;
        root.size = canvas->Size();
        return root;
    }
    const Transform* parent = object.transform()->parent();
    if (!parent) return {};
    return Of(*parent->gameObject()).Child(object);
}

}  // namespace velmora
