#pragma once
// The shapes every sprite and image is drawn from. Composite looks (a cloud, a boy, a wafer) are
// named and drawn by the backend from these basics.
#include <cstdint>
#include <string>

namespace velmora {

enum class Shape : uint8_t {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Triangle,
    Diamond,
    Star,
    Capsule,
    Stripes,  // a repeating band pattern, scrolled by the material's texture offset
    Dots,     // a repeating dot pattern, scrolled by the material's texture offset
    Look,     // a composite look named by `look`
};

}  // namespace velmora
