#pragma once
// PlayerLife: the simulated player's habits and the state of its life that outlasts the game's
// processes: its style of play (drawn once from the seed), the session it is in, and the
// quests it plays for. All the player's own chance goes through one random source, the game's.
#include <cstdint>
#include <string>

#include "app/sim/QuestGoals.h"
#include "app/sim/SimOptions.h"
#include "engine/core/Random.h"

namespace velmora::sim {

// How this player plays, the same for its whole life.
struct PlayStyle {
    int steerEvery = 3;            // frames between looks at the course: its reaction
    int mistakesPerThousand = 0;   // looks that move the wrong way, or late
    float lookAhead = 14.0f;       // how far down the course it watches
    double boredAfterSeconds = 0;  // a run this long is ended on purpose (0: never)
    int boostPercent = 0;          // chance of taking a boost from stock at a run's start
};

class PlayerLife {
  public:
    PlayerLife(Policy policy, uint64_t seed, int sessionRuns = 5, double boredBy = 900);

    Policy policy() const { return policy_; }
    bool livesDays() const { return LivesDays(policy_); }
    const PlayStyle& style() const { return style_; }
    Random& rng() { return rng_; }
    // A whole number from lo to hi, both included.
    int32_t Draw(int32_t lo, int32_t hi) { return rng_.Range(lo, hi + 1); }
    bool Chance(int percent) { return rng_.Range(0, 100) < percent; }

    // A new session: how many runs the player means to play before it puts the game away.
    void BeginSession() {
        sessionRunsLeft = Draw(1, sessionRuns_);
        sessionOver = false;
    }
    int sessionRunsLeft = 0;
    bool sessionOver = false;  // the session's runs are played and the player is at the title

    // The quests of the player's level, as it read them last.
    int32_t goalsLevel = 0;
    Goal goals[3];
    bool done[3] = {false, false, false};  // the slot's quest is complete
    bool Wants(GoalKind kind) const {
        for (int i = 0; i < 3; ++i)
            if (!done[i] && goals[i].kind == kind) return true;
        return false;
    }

  private:
    Policy policy_;
    int sessionRuns_;
    Random rng_;
    PlayStyle style_;
};

}  // namespace velmora::sim
