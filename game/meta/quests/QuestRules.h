#pragma once
// The quest rules of every level: how the run just finished moves the progress of the level's
// three quest slots. Each slot is set to a statistic, has one added, is raised to one, or becomes
// 1 (or a fixed number) when a condition holds. The statistics are the ones the run and the
// menus count in SessionManager; the clamp to the targets comes afterwards.
#include <array>
#include <cstdint>

#include "game/meta/quests/QuestStatLevels.h"

namespace velmora {

class SessionManager;

namespace quests {

inline constexpr int32_t kSlots = 3;
inline constexpr int32_t kTopLevel = velmora::kTopLevel;  // the end of the ladder: no quests
using Progress = std::array<int32_t, kSlots>;

// Moves `progress` by the rules of `level` (1..29) for the run `s` just finished. Level 30 and
// levels outside the ladder change nothing.
void ApplyLevelRules(int32_t level, const SessionManager& s, Progress& progress);

// A slot at or above its target shows exactly its target.
void ClampToTargets(Progress& progress, const Progress& targets);

}  // namespace quests
}  // namespace velmora
