#pragma once
// Camera: orthographic, looking down the z axis at the world; orthographicSize is half the visible
// height in world units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x87CEEB);

    // World point to pixels (origin bottom-left) on a screen of the given size.
    Vec2 WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorld(Vec2 pixel, int screenWidth, int screenHeight) const;
};

}  // namespace velmora
