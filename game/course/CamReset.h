#pragma once
// CamReset: keeps the camera at its run position. Once a second during a run it checks where the
// camera is and, when a clip (the crash shake) has moved it sideways, brings it back in steps of
// a tenth of the displacement, one every 0.1 s.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class CamReset : public Component {
  public:
    Vec3 defaultPosition{10, -45, -10};
    // The camera's displacement found by the latest check.
    float offset_x = 0;
    float offset_y = 0;

    CamReset();
    // Starts a correction when the camera is off its position.
    void CheckPosition();

  private:
    Routine CorrectPosition();
};

}  // namespace velmora
