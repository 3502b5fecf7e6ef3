#pragma once
// TitleChores: what the simulated player does on the title between sessions of runs, each
// through the windows' own buttons, found by their paths as a finger finds them: claim the
// hourly reward, tap the wafer for its quest, buy upgrades, exchange cupcakes in the store, pick
// a wafer. One press a call; the windows' animations are waited out between presses.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace velmora {
class HeadlessRunner;
class SessionManager;
}  // namespace velmora

namespace velmora::sim {

class PlayerLife;
struct SimReport;
class SimRecord;

class TitleChores {
  public:
    TitleChores(HeadlessRunner& run, PlayerLife& life, SimReport& report, SimRecord& record)
        : run_(run), life_(life), report_(report), record_(record) {}
    // The title has come in again: every chore is looked at once more.
    void Begin() { chore_ = 0, stage_ = 0, wait_ = 0, taps_ = 0; }
    // One step of the chores; false once they are all done (the player may press Play).
    bool Step(SessionManager& ses, int day, int64_t t);
    // In a window of its own (upgrades, store, wafers): the window on top is the chore's, not one
    // to close.
    bool midChore() const { return stage_ > 0 && chore_ >= 2; }

  private:
    enum Result { Done, Busy };
    Result Hourly(SessionManager& ses);
    Result TapWafer(SessionManager& ses);
    Result Upgrades(SessionManager& ses, int day, int64_t t);
    Result Store(SessionManager& ses);
    Result Wafers(SessionManager& ses);
    // Presses the widget at the path and waits `frames` before the next press.
    bool Press(const std::string& path, int frames = 30);
    int32_t CheapestUpgrade(const SessionManager& ses, std::string& row) const;
    bool Settled();

    HeadlessRunner& run_;
    PlayerLife& life_;
    SimReport& report_;
    SimRecord& record_;
    int chore_ = 0;
    int stage_ = 0;
    int wait_ = 0;
    int taps_ = 0;
    std::string row_;
    Vec2 marks_[2] = {{-1, -1}, {-1, -1}};  // where the menu's buttons were last frame  // the
                                            // upgrade or the wafer being bought or chosen
};

}  // namespace velmora::sim
