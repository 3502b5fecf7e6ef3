#include "engine/ui/RectMapping.h"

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
        pivotPos = aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + rt->anchoredPosition();
    }
    Vec2 localOrigin = pivotPos - Vec2{k.x * pivot.x * ownSize.x, k.y * pivot.y * ownSize.y};
    RectMapping m;
    m.origin = origin + Vec2{scale.x * localOrigin.x, scale.y * localOrigin.y};
    m.scale = {scale.x * k.x, scale.y * k.y};
    m.size = ownSize;
    return m;
}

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
