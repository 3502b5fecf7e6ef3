#pragma once
// Screen: the size of the drawing surface in pixels and the part of it that is safe from notches
// and rounded corners.
#include "engine/core/Math.h"

namespace velmora {

class Screen {
public:
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    }
};

}  // namespace velmora
