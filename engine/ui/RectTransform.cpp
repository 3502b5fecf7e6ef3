/*
 * Keeps the layout fields of a widget and answers for its final rectangle by asking RectMapping
 * afresh on each call, which climbs to the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMapping.h"

namespace velmora {

Vec2 RectTransform::anchoredPosition() const { return transform()->localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    auto& lp = transform()->localPosition;
    lp.x = p.x;
    lp.y = p.y;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins left 30 and right 10 give sizeDelta.x -40 and x +10: 40 narrower than the parent,
    // its centre moved 10 right.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Rect RectTransform::WorldRect() const {
    RectMapping m = RectMapping::Of(*gameObject());
    return m.WorldRect();
}

Vec2 RectTransform::RectSize() const { return RectMapping::Of(*gameObject()).size; }

}  // namespace velmora
