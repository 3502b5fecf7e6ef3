#pragma once
// SimPlayer: a player for the simulation. It answers whatever window is open the way a player
// would and, during a run, steers the wafer through the real input path: taps or swipes in the
// control mode the player has chosen, or the arrow keys.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {
class GameManager;
class GameObject;
class HeadlessRunner;
class SessionManager;
class WaferBehaviour;
}  // namespace velmora

namespace velmora::sim {

class SimPlayer {
  public:
    SimPlayer(HeadlessRunner& run, const SimOptions& options, SimReport& report);
    // Acts for this frame (at most one press or key); then the caller steps the game.
    void Act();
    // True once a run has ended in the result window and was counted.
    int runsFinished() const { return runsFinished_; }

  private:
    enum class Move { None, Left, Right };
    bool AnswerWindows(GameManager& gm, SessionManager& ses);
    void Steer(GameManager& gm, SessionManager& ses, WaferBehaviour& wafer);
    Move ChooseAutoplay(const WaferBehaviour& wafer);
    void RefreshWatched();
    Move ChooseRandom();
    void Send(Move move, const SessionManager& ses);
    bool Press(GameObject* window, std::initializer_list<const char*> names);
    void FinishRun(SessionManager& ses);

    HeadlessRunner& run_;
    const SimOptions& options_;
    SimReport& report_;
    std::mt19937_64 rng_;
    int runsFinished_ = 0;
    int runsThisVisit_ = 0;
    bool resultCounted_ = false;
    int cooldown_ = 0;  // frames before the next menu press
    int steerEvery_ = 0;
    int keyMoves_ = 0;         // every few moves go by arrow key, the rest by touch
    double runStartedAt_ = 0;  // game-clock seconds (real time) when the current run began
    bool abandoning_ = false;  // leaving a run that went on too long, through the pause menu
    int abandonWait_ = 0;      // frames since the Back key was pressed to leave the run
    // The obstacles and pickups of the screen in the scene's order, the only objects the lane
    // choice looks at: objects added since the last look are checked, and those gone are let go
    // of when the scene has removed objects.
    struct Watched {
        Ref<const GameObject> object;
        bool obstacle;
    };
    std::vector<Watched> watched_;
    uint64_t watchedRemovals_ = 0;
    size_t watchedUpTo_ = 0;       // objects of the scene's list looked at
    uint64_t lastWatchedOrder_ = 0;  // creation order of the last of them
};

}  // namespace velmora::sim
