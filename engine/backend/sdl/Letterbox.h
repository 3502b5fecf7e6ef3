#pragma once
// Letterbox: where the game's portrait picture sits inside a window of any size. The game keeps
// its aspect; the rest of the window is bars. The drawing area is what the scene's Screen
// reports, so layout, drawing and presses all agree on one set of pixels.
#include "engine/core/Math.h"

namespace velmora {

struct Letterbox {
    // The drawing area in window pixels, origin top-left as the window system counts.
    int x = 0, y = 0, width = 0, height = 0;

    // The largest area of aspect aspectW:aspectH that fits the window, centred.
    static Letterbox Fit(int windowWidth, int windowHeight, int aspectW, int aspectH);

    // A window pixel (origin top-left, y down) as a game pixel (origin bottom-left of the drawing
    // area, y up). Points in the bars come out outside 0..width / 0..height.
    Vec2 WindowToGame(float windowX, float windowY) const {
        return {windowX - static_cast<float>(x),
                static_cast<float>(height) - (windowY - static_cast<float>(y))};
    }
    bool operator==(const Letterbox&) const = default;
};

}  // namespace velmora
