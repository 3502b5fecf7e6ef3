#pragma once
// QuestBook: the targets and the player-facing texts of the quests of every level, as the quests
// file gives them. Level 30 is the top of the ladder and has none.
#include <array>
#include <cstdint>
#include <string>

#include "game/meta/quests/QuestRules.h"

namespace velmora {

struct QuestSlot {
    int32_t target = 1;
    std::string description;
};

struct QuestBook {
    static constexpr int32_t kLevelsWithQuests = quests::kTopLevel - 1;
    // Index level − 1, for levels 1..29.
    std::array<std::array<QuestSlot, quests::kSlots>, kLevelsWithQuests> levels;
    float sliderSpeed = 3;  // fill speed of the bars, in bar units per second

    static bool HasQuests(int32_t level) { return level >= 1 && level <= kLevelsWithQuests; }
    const std::array<QuestSlot, quests::kSlots>& Level(int32_t level) const {
        return levels[level - 1];
    }
    quests::Progress Targets(int32_t level) const {
        const auto& slots = Level(level);
        return {slots[0].target, slots[1].target, slots[2].target};
    }
};

}  // namespace velmora
