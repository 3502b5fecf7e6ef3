/*
 * Polls the screen's safe area and size each frame and re-anchors the panel only when one of them
 * differs from what was last applied.
 */
#include "game/screens/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void SafeArea::Awake() {
    Panel = GetComponent<RectTransform>();
    Refresh();
}

void SafeArea::Update() {
    Refresh();
}

void SafeArea::Refresh() {
    const Rect r = GetSafeArea();
    if (r != LastSafeArea || screen().width != appliedWidth_ || screen().height != appliedHeight_)
        ApplySafeArea(r);
}

Rect SafeArea::GetSafeArea() const {
    return screen().safeArea;
}

void SafeArea::ApplySafeArea(const Rect& r) {
    // Recorded before the size check below, so a surface without a size is handled and logged
    // once, not every frame.
    LastSafeArea = r;
    appliedWidth_ = screen().width;
    appliedHeight_ = screen().height;
    const float w = static_cast<float>(screen().width), h = static_cast<float>(screen().height);
    if (Panel && w > 0 && h > 0) {
        // On a screen 2000 high, a safe area from y 100 that is 1800 high gives vertical anchors
        // 0.05 and 0.95.
        Panel->anchorMin = {r.x / w, r.y / h};
        Panel->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
    }
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
              gameObject()->name(), r.x, r.y, r.width, r.height, screen().width, screen().height);
}

}  // namespace velmora
