#pragma once
// CrashWatch: tells the simulation which obstacle cost the wafer a life. It listens on the
// wafer's collider for obstacle contacts and counts one when, in the same frame, a life is lost
// or the run's defeat begins.
#include <string>

#include "app/sim/SimReport.h"
#include "engine/core/Ref.h"

namespace velmora {
class Scene;
class WaferCollider;
}  // namespace velmora

namespace velmora::sim {

class CrashWatch {
  public:
    // Called after every frame.
    void AfterFrame(Scene& scene, SimReport& report);

  private:
    struct Listener;
    Ref<Listener> listener_;
    Ref<WaferCollider> collider_;
    float lastLife_ = 2;
    bool lastDefeat_ = false;
};

}  // namespace velmora::sim
