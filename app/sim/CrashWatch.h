#pragma once
// CrashWatch: tells the simulation which obstacle cost the wafer a life, and which power-ups it
// picked up. It listens on the wafer's collider: an obstacle contact counts when, in the same
// frame, a life is lost or the run's defeat begins; a power-up's pickup counts on its contact,
// which is when the wafer takes it.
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
    // A new run: its power-ups and its last crash start again.
    void NewRun() {
        runPowerUps_ = 0;
        lastTag_.clear();
        lastSet_.clear();
    }
    int runPowerUps() const { return runPowerUps_; }
    const std::string& lastTag() const { return lastTag_; }
    const std::string& lastSet() const { return lastSet_; }

  private:
    struct Listener;
    Ref<Listener> listener_;
    Ref<WaferCollider> collider_;
    float lastLife_ = 2;
    bool lastDefeat_ = false;
    int runPowerUps_ = 0;
    std::string lastTag_, lastSet_;
};

}  // namespace velmora::sim
