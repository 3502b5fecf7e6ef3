#pragma once
// LightSpeedBackground: the backdrop shown during light-speed. Its exit clip ends by calling
// "Inactive", which hides the backdrop.
#include "engine/core/Component.h"

namespace velmora {

class LightSpeedBackground : public Component {
  public:
    LightSpeedBackground();
    void Inactive();
};

}  // namespace velmora
