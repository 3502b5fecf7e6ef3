#pragma once
// The rules that must hold in every frame of a simulated game. A breach is recorded with its
// frame number; the simulation goes on so that one report shows them all.
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/SimReport.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace velmora {
class Scene;
}

namespace velmora::sim {

class Invariants {
  public:
    explicit Invariants(std::string saveFile) : saveFile_(std::move(saveFile)) {}
    // Checks the frame that just ended.
    void Check(Scene& scene, int64_t frame, SimReport& report);

  private:
    void Breach(SimReport& report, int64_t frame, std::string what);
    void CheckSave(Scene& scene, int64_t frame, SimReport& report);
    void CheckLinks(Scene& scene, int64_t frame, SimReport& report);

    std::string saveFile_;
    int32_t lastSavesWritten_ = -1;
    // Held by reference, not by address: a rebuilt screen's controller may be made where the last
    // one was, and must still count as new.
    Ref<const Object> lastController_;
};

}  // namespace velmora::sim
