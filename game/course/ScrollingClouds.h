#pragma once
// ScrollingClouds: a cloud of the title screen drifting sideways, paused or not.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class ScrollingClouds : public Component {
  public:
    float scrollSpeed = 0.3f;  // world units a second; the sign is the direction
    Vec3 newPos;

    void Update() override;
};

}  // namespace velmora
