#pragma once
// Canvas: the root of the user interface. It is laid out at a reference resolution and scaled to
// the screen by matching the width (0), the height (1) or a blend in between.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Canvas units to pixels.
    float ScaleFactor() const;
    // The canvas in canvas units: the screen divided by the scale factor.
    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 pixels) const { return pixels / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 units) const { return units * ScaleFactor(); }
};

}  // namespace velmora
