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
    // Moves the whole picture on the screen by these shares of its width and height (up and right
    // positive), without moving the camera in the world: a notch lowers the scenery this way.
    Vec2 screenShift{0, 0};

    // World point to pixels (origin bottom-left) on a screen of the given size.
    Vec2 WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorld(Vec2 pixel, int screenWidth, int screenHeight) const;
};

}  // namespace velmora
