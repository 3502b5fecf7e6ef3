#pragma once
// LifeWatch: follows the lasting state of the player across frames, returns to the title and
// launches, and counts what changed: levels reached and the day each came, quests completed and
// how long each took, the clock flags and the penalty's steps, the cupcakes earned. It reads the
// session only; it never changes it.
#include <cstdint>

#include "app/sim/SimRecord.h"
#include "app/sim/SimReport.h"
#include "engine/core/Ref.h"

namespace velmora {
class Scene;
class SessionManager;
struct QuestBook;
}  // namespace velmora

namespace velmora::sim {

class LifeWatch {
  public:
    LifeWatch(SimReport& report, SimRecord& record, const QuestBook* quests)
        : report_(report), record_(record), quests_(quests) {}
    void AfterFrame(Scene& scene, int day, int64_t t);

  private:
    void Baseline(const SessionManager& ses, int64_t t);

    SimReport& report_;
    SimRecord& record_;
    const QuestBook* quests_;
    // By reference: a rebuilt screen's session may be made where the last one was.
    Ref<const SessionManager> session_;
    int settle_ = 0;  // frames of a new session during which its loaded state is only read
    int32_t level_ = 0;
    bool completed_[3] = {false, false, false};
    int64_t levelSince_ = 0;
    bool flagged_ = false;
    int32_t warnings_ = 0;
    int32_t cupcakes_ = 0;
    bool seen_ = false;
};

}  // namespace velmora::sim
