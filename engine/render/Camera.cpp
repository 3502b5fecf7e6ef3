/*
 * Maps world points to pixels and back, with the screen height setting one scale for both axes.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace velmora {

Vec2 Camera::WorldToScreen(Vec3 world, int w, int h) const {
    Vec3 c = transform()->position();
    // Size 5 on a height of 1920 gives 192 pixels per unit.
    float unitsToPixels = static_cast<float>(h) / (2.0f * orthographicSize);
    return {w * (0.5f + screenShift.x) + (world.x - c.x) * unitsToPixels,
            h * (0.5f + screenShift.y) + (world.y - c.y) * unitsToPixels};
}

// Undoes WorldToScreen for x and y; the depth is not recovered, so z is 0.
Vec3 Camera::ScreenToWorld(Vec2 p, int w, int h) const {
    Vec3 c = transform()->position();
    float pixelsToUnits = (2.0f * orthographicSize) / static_cast<float>(h);
    return {c.x + (p.x - w * (0.5f + screenShift.x)) * pixelsToUnits,
            c.y + (p.y - h * (0.5f + screenShift.y)) * pixelsToUnits, 0};
}

}  // namespace velmora
