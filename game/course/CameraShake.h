#pragma once
// CameraShake: the jolt of the camera when the wafer is hit. During a run code places the
// camera (its clips do not move it), so the camera's "Shake" clip calls ShakeCamera, which
// throws the camera sideways and back in a few quick, shrinking steps and leaves it exactly
// where CamReset keeps it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class CameraShake : public Component {
  public:
    // Sideways and upward throw of the first step, world units; later steps shrink from it.
    Vec2 amplitude{0.45f, 0.22f};
    float stepSeconds = 0.04f;

    CameraShake();
    void ShakeCamera();
    bool isShaking() const { return shaking_; }

  private:
    Routine Shake(Vec3 home);
    RoutineId routine_ = 0;
    bool shaking_ = false;
};

}  // namespace velmora
