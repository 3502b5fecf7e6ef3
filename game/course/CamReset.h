#pragma once
// CamReset: keeps the camera at its run position. Once a second during a run it checks where
// the camera is and, when a shake has moved it sideways, brings it back in ten steps.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class CamReset : public Component {
  public:
    Vec3 defaultPosition{10, -45, -10};
    float offset_x = 0;
    float offset_y = 0;

    void CheckPosition();

    CamReset();

  private:
    Routine CorrectPosition();
};

}  // namespace velmora
