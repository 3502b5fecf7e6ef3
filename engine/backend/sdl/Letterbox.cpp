#include "engine/backend/sdl/Letterbox.h"

namespace velmora {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int aspectW, int aspectH) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || aspectW <= 0 || aspectH <= 0) return box;
    // Integer cross-multiplication: the area never rounds past the window.
    long long wide = static_cast<long long>(windowWidth) * aspectH;
    long long tall = static_cast<long long>(windowHeight) * aspectW;
    if (wide > tall) {  // window wider than the game: bars left and right
        box.height = windowHeight;
        box.width = static_cast<int>(tall / aspectH);
    } else {  // taller (or exact): bars above and below
        box.width = windowWidth;
        box.height = static_cast<int>(wide / aspectW);
    }
    if (box.width < 1) box.width = 1;
    if (box.height < 1) box.height = 1;
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

}  // namespace velmora
