/*
 * Keeps the canvas registered with the scene's UI system while enabled, and derives its size from
 * a cached scale factor.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiSystem.h"

namespace velmora {

void Canvas::OnEnable() {
    scene().ui().Register(this);
}
void Canvas::OnDisable() {
    scene().ui().Unregister(this);
}

float Canvas::ScaleFactor() const {
    const Screen& s = screen();
    const ScaleInputs now{s.width, s.height, referenceResolution, matchWidthOrHeight};
    // scaledFor_ starts with a width of -1, so the first call on a real screen computes the scale.
    if (now == scaledFor_) return scale_;
    scaledFor_ = now;
    float logW = std::log2(static_cast<float>(s.width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(s.height) / referenceResolution.y);
    // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at a match of 0.5
    // give 1, not 1.25.
    scale_ = std::pow(2.0f, Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
    return scale_;
}

Vec2 Canvas::Size() const {
    const Screen& s = screen();
    return Vec2{static_cast<float>(s.width), static_cast<float>(s.height)} / ScaleFactor();
}

}  // namespace velmora
