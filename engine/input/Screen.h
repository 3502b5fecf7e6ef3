#pragma once
// Screen: the size of the drawing surface in pixels and the part of it that is safe from notches
// and rounded corners. A desktop window is safe all over; a fixed safe area (a rehearsed notch)
// stays in force through every change of size, cut to the surface.
#include <algorithm>
#include <cstdint>
#include <optional>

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
        ApplySafeArea();
    }
    // Moves on with every SetSize and SetFixedSafeArea (the only ways the size and the safe area
    // change): what is worked out from them is kept until it moves.
    uint64_t version() const { return version_; }
    // A safe area the device reports in place of the whole surface; nullopt: the whole surface.
    void SetFixedSafeArea(std::optional<Rect> r) {
        fixedSafeArea_ = r;
        ApplySafeArea();
    }

  private:
    void ApplySafeArea() {
        ++version_;
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        if (!fixedSafeArea_) {
            safeArea = Rect(0, 0, w, h);
            return;
        }
        const Rect& r = *fixedSafeArea_;
        const float x0 = std::clamp(r.x, 0.0f, w), y0 = std::clamp(r.y, 0.0f, h);
        const float x1 = std::clamp(r.x + r.width, x0, w), y1 = std::clamp(r.y + r.height, y0, h);
        safeArea = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    std::optional<Rect> fixedSafeArea_;
    uint64_t version_ = 1;
};

}  // namespace velmora
