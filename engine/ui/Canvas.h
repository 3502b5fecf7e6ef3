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

  private:
    // The last answer and what it was worked out from: the widgets ask every frame, and the
    // screen and the canvas's settings seldom change.
    struct ScaleInputs {
        int width = -1, height = -1;
        Vec2 reference;
        float match = 0;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaledFor_;
    mutable float scale_ = 1;
};

}  // namespace velmora
