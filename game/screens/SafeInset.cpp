#include "game/screens/SafeInset.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void SafeInset::Awake() {
    rect_ = GetComponent<RectTransform>();
    if (rect_) laidOut_ = rect_->anchoredPosition();
    Apply();
}

void SafeInset::Update() {
    // The band follows the safe area, the surface's size and the canvas's scale, whichever
    // changes; most frames none has.
    if (rect_ && canvas_ && placed_.screenVersion == screen().version() &&
        placed_.at == rect_->anchoredPosition() && placed_.anchorMin == rect_->anchorMin &&
        placed_.anchorMax == rect_->anchorMax &&
        placed_.reference == canvas_->referenceResolution &&
        placed_.match == canvas_->matchWidthOrHeight)
        return;
    Apply();
}

void SafeInset::Apply() {
    const Rect safe = screen().safeArea;
    // The canvas is an ancestor and lives as long as the widget: looked up once, not every frame.
    if (!canvas_) canvas_ = gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas_ ? canvas_->ScaleFactor() : 1;
    if (!rect_ || scale <= 0) return;
    const float w = static_cast<float>(screen().width), h = static_cast<float>(screen().height);
    // The unsafe bands, in canvas units.
    const float top = std::max(0.0f, h - (safe.y + safe.height)) / scale;
    const float bottom = std::max(0.0f, safe.y) / scale;
    const float left = std::max(0.0f, safe.x) / scale;
    const float right = std::max(0.0f, w - (safe.x + safe.width)) / scale;
    Vec2 at = laidOut_;
    if (rect_->anchorMin.y >= 1) at.y -= top;
    if (rect_->anchorMax.y <= 0) at.y += bottom;
    if (rect_->anchorMin.x >= 1) at.x -= right;
    if (rect_->anchorMax.x <= 0) at.x += left;
    if (rect_->anchoredPosition() != at) rect_->SetAnchoredPosition(at);
    if (canvas_)
        placed_ = {screen().version(),
                   canvas_->referenceResolution,
                   canvas_->matchWidthOrHeight,
                   rect_->anchorMin,
                   rect_->anchorMax,
                   rect_->anchoredPosition()};
}

}  // namespace velmora
