#pragma once
// SimPlayer: a player for the simulation. It answers whatever window is open the way a player
// would and, during a run, steers the wafer through the real input path: taps or swipes in the
// control mode the player has chosen, or the arrow keys. The player and cheat policies also do
// the chores of the title between runs and play their runs for the quests of their level.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "app/sim/PlayerLife.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/TitleChores.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {
class GameManager;
class GameObject;
class HeadlessRunner;
class SessionManager;
class WaferBehaviour;
struct QuestBook;
}  // namespace velmora

namespace velmora::sim {

class SimRecord;

// What a run's end looked like, for the record.
struct RunEnd {
    std::string tag, set;  // the obstacle of the last crash and its course set ("" if none)
};

class SimPlayer {
  public:
    SimPlayer(HeadlessRunner& run, const SimOptions& options, SimReport& report, PlayerLife& life,
              SimRecord& record, const QuestBook* quests);
    // Acts for this frame (at most one press or key); then the caller steps the game.
    void Act();
    // True once a run has ended in the result window and was counted.
    int runsFinished() const { return runsFinished_; }
    // The day of the player's life and its seconds, for the record.
    void SetTime(int day, int64_t t) { day_ = day, t_ = t; }
    // The last crash of the run, as the crash watch saw it.
    void SetLastCrash(RunEnd end) { lastCrash_ = std::move(end); }
    // Power-ups taken in the current run.
    void SetRunPowerUps(int n) { runPowerUps_ = n; }

  private:
    enum class Move { None, Left, Right };
    bool AnswerWindows(GameManager& gm, SessionManager& ses);
    bool AnswerTitle(GameManager& gm, SessionManager& ses);
    // The windows that come over the others: a video playing, the daily rewards, the wheel.
    bool AnswerOverlays(GameManager& gm, SessionManager& ses);
    void Steer(GameManager& gm, SessionManager& ses, WaferBehaviour& wafer);
    // `seek`: the player wants to crash (into `seekTag`, or anything when it is empty);
    // `avoidPickups`: it keeps away from wapples and the rest.
    Move ChooseAutoplay(const WaferBehaviour& wafer, bool seek, const std::string& seekTag,
                        bool avoidPickups);
    void RefreshWatched();
    Move ChooseRandom();
    void Send(Move move, const SessionManager& ses);
    bool Press(GameObject* window, std::initializer_list<const char*> names);
    void FinishRun(SessionManager& ses);
    void ReadQuests(const SessionManager& ses);
    // The player's plan for the run under way: whether to crash, into what, and to keep away
    // from pickups.
    void RunPlan(const SessionManager& ses, bool& seek, std::string& tag, bool& avoid);
    void TakeBoosts(SessionManager& ses);

    HeadlessRunner& run_;
    const SimOptions& options_;
    SimReport& report_;
    PlayerLife& life_;
    SimRecord& record_;
    const QuestBook* quests_;
    TitleChores chores_;
    std::mt19937_64 rng_;  // the random policy's presses
    int runsFinished_ = 0;
    int runsThisVisit_ = 0;
    bool resultCounted_ = false;
    int cooldown_ = 0;  // frames before the next menu press
    int steerEvery_ = 0;
    int keyMoves_ = 0;         // every few moves go by arrow key, the rest by touch
    double runStartedAt_ = 0;  // game-clock seconds (real time) when the current run began
    bool abandoning_ = false;  // leaving a run that went on too long, through the pause menu
    int abandonWait_ = 0;      // frames since the Back key was pressed to leave the run
    bool atTitle_ = false;     // the title's chores have begun for this visit
    bool boostsTaken_ = false;
    bool offerAnswered_ = false;  // the result window's double offer was looked at
    bool reviveAsked_ = false;    // a video was asked for at this revive prompt
    bool watching_ = false;       // a video is playing
    bool endingRun_ = false;      // the player ends this run on purpose: it declines the revive
    double lightSpeedEndedAt_ = -100, shieldEndedAt_ = -100;
    bool lastLightSpeed_ = false, lastShield_ = false;
    Vec2 playAt_{-1, -1};  // where the Play button was last frame
    int day_ = 1;
    int64_t t_ = 0;
    RunEnd lastCrash_;
    int runPowerUps_ = 0;
    // The obstacles and pickups of the screen in the scene's order, the only objects the lane
    // choice looks at: objects added since the last look are checked, and those gone are let go
    // of when the scene has removed objects.
    struct Watched {
        Ref<const GameObject> object;
        bool obstacle;
    };
    std::vector<Watched> watched_;
    uint64_t watchedRemovals_ = 0;
    size_t watchedUpTo_ = 0;         // objects of the scene's list looked at
    uint64_t lastWatchedOrder_ = 0;  // creation order of the last of them
};

}  // namespace velmora::sim
