#pragma once
// Graphic: anything drawn on the canvas. A graphic with raycastTarget set catches pointer presses,
// so a window's backdrop stops presses reaching the widgets under it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace velmora
