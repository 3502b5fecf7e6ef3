#pragma once
// Light: its intensity tints the whole world (1 is full daylight, 0 is dark).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Light : public Component {
public:
    float intensity = 1;
    Color color = Color::White();
};

}  // namespace velmora
