#pragma once
// The levels at which each quest statistic of the session is counted. The three quests of a
// level read these statistics, so each one counts only at the levels whose quests ask for it;
// everywhere else the event passes uncounted. One row per statistic (or per event that sets
// one), named after what it counts, so the levels of a quest are read in one place.
#include <cstdint>
#include <initializer_list>

namespace velmora {

// A set of player levels (1 to 30).
class LevelSet {
  public:
    constexpr LevelSet(std::initializer_list<int32_t> levels) {
        for (int32_t level : levels) bits_ |= Bit(level);
    }
    constexpr bool Has(int32_t level) const { return (bits_ & Bit(level)) != 0; }

  private:
    static constexpr uint32_t Bit(int32_t level) {
        return level >= 0 && level < 32 ? (uint32_t{1} << level) : 0;
    }
    uint32_t bits_ = 0;
};

// The last level: it has no quests, so a run there goes straight to its result.
inline constexpr int32_t kTopLevel = 30;

namespace QuestStatLevels {

// waferEaten: the boy of the title eats the wafer.
inline constexpr LevelSet waferEaten{1, 6, 14, 26};
// gameplayCount: runs started, by Play or a restart.
inline constexpr LevelSet gameplayCount{2, 18};

// referenceTime, by the moment it marks.
inline constexpr LevelSet runStartTime{16};         // Play and restart
inline constexpr LevelSet lightSpeedEndTime{7};     // light-speed over
inline constexpr LevelSet shieldEndTime{19};        // the shield gone
inline constexpr LevelSet waferOpaqueTime{24, 26};  // the wafer whole to the eye again

// powerupsUsed, by the power-up picked up.
inline constexpr LevelSet anyPowerUp{2, 14};
inline constexpr LevelSet anyPowerUpBeforeCrash{22};
inline constexpr LevelSet doublerPickedUp{18};
inline constexpr LevelSet magnetPickedUp{8, 25};
inline constexpr LevelSet lightSpeedPickedUp{20};
inline constexpr LevelSet lightSpeedWhileShielded{23};
inline constexpr LevelSet shieldPickedUp{9};
// The level whose power-up count starts over with each run.
inline constexpr LevelSet powerupsUsedPerRun{18};

// headstartsUsed and doubleWapplesUsed: boosts started; both start over with each run at 10.
inline constexpr LevelSet headstartsUsed{10, 16};
inline constexpr LevelSet doubleWapplesUsed{10, 17, 27};  // 17: its quest of double-wapples boosts
inline constexpr LevelSet boostsUsedPerRun{10};

// wappleSpent: wapples spent on upgrades.
inline constexpr LevelSet wappleSpent{4};
// cupcakeSpent: every cupcake spent, and the cupcake of a bought wheel spin.
inline constexpr LevelSet cupcakeSpent{15, 29};
// The magic wheel's spins bought, with cupcakes or a video: one each, as if a cupcake.
inline constexpr LevelSet spinCupcakeSpent{10};
// spinCount: the magic wheel's spins.
inline constexpr LevelSet spinCount{25};
// cupcakesCollected: cupcakes picked up.
inline constexpr LevelSet cupcakesCollected{15, 20, 27};
// purpleWapplesCollected: the triple wapples picked up.
inline constexpr LevelSet purpleWapplesCollected{20};
// pulledWapples: pickups caught by the magnet.
inline constexpr LevelSet pulledWapples{11, 23};
// pointsBeforeCrash and wapplesBeforeCrash, until the run's first crash sets isCrashed.
inline constexpr LevelSet beforeFirstCrash{8};
// firstWappleTime: the run's first wapple (which sets isCrashed at this level).
inline constexpr LevelSet firstWappleTime{16};
// hasRunOutOfChoco: the chocos ran out.
inline constexpr LevelSet runOutOfChoco{13};

// crashCount, by the kind of crash.
inline constexpr LevelSet crashSoonAfterReference{7, 19, 24};  // within allowedDifference
inline constexpr LevelSet anyCrash{9, 21, 28};
inline constexpr LevelSet cookieCrash{13};
inline constexpr LevelSet stickCrash{25};
inline constexpr LevelSet shieldedCrash{11};
inline constexpr LevelSet shieldedDonutCrash{12};

}  // namespace QuestStatLevels

}  // namespace velmora
