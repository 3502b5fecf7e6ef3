/*
 * Scales a size down, never up, until it fits the given rectangle, then centres it there.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <algorithm>

namespace velmora {

WindowPlace FitWindow(int width, int height, int areaX, int areaY, int areaWidth, int areaHeight) {
    WindowPlace p{areaX, areaY, width, height};
    if (areaWidth <= 0 || areaHeight <= 0 || width <= 0 || height <= 0) return p;
    if (width > areaWidth || height > areaHeight) {
        // Integer cross-multiplication, so the shrunk window never rounds past the area.
        if (static_cast<long long>(width) * areaHeight >
            static_cast<long long>(height) * areaWidth) {
            // 1920 by 1080 in a 1600 by 1000 area compares 1,920,000 with 1,728,000, so the width
            // is the tighter side and the height becomes 1080 * 1600 / 1920 = 900.
            p.width = areaWidth;
            p.height = static_cast<int>(static_cast<long long>(height) * areaWidth / width);
        } else {
            p.height = areaHeight;
            p.width = static_cast<int>(static_cast<long long>(width) * areaHeight / height);
        }
        // Integer division can bring a very thin side to 0.
        p.width = std::max(1, p.width);
        p.height = std::max(1, p.height);
    }
    p.x = areaX + (areaWidth - p.width) / 2;
    p.y = areaY + (areaHeight - p.height) / 2;
    return p;
}

}  // namespace velmora
