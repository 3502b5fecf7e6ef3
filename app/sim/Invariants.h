#pragma once
// The rules that must hold in every frame of a simulated game. A breach is recorded with its
// frame number; the simulation goes on so that one report shows them all.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimReport.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace velmora {
class Scene;
struct QuestBook;
}  // namespace velmora

namespace velmora::sim {

class Invariants {
  public:
    // `savesMayFail`: the disk is made to fail, so the file may rightly hold an older save.
    Invariants(std::string saveFile, bool savesMayFail, const QuestBook* quests)
        : saveFile_(std::move(saveFile)), savesMayFail_(savesMayFail), quests_(quests) {}
    // Checks the frame that just ended.
    void Check(Scene& scene, int64_t frame, SimReport& report);

  private:
    void Breach(SimReport& report, int64_t frame, std::string what);
    void CheckSave(Scene& scene, int64_t frame, SimReport& report);
    void CheckLinks(Scene& scene, int64_t frame, SimReport& report);
    void CheckLasting(Scene& scene, int64_t frame, SimReport& report);
    void CheckWindows(Scene& scene, int64_t frame, SimReport& report);

    std::string saveFile_;
    bool savesMayFail_ = false;
    const QuestBook* quests_;
    // What only grows over the player's life: its level and the wafers it owns.
    int32_t lastLevel_ = 0;
    std::vector<bool> owned_;
    Ref<const Object> lastSession_;
    int sessionFrames_ = 0;
    int unreachableFrames_ = 0;
    int32_t lastSavesWritten_ = -1;
    // Held by reference, not by address: a rebuilt screen's controller may be made where the last
    // one was, and must still count as new.
    Ref<const Object> lastController_;
};

}  // namespace velmora::sim
