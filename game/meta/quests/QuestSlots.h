#pragma once
// Small helpers shared by the quests window and its level panels.
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/meta/quests/QuestRules.h"
#include "game/session/SessionManager.h"

namespace velmora::quests {

// A save written by another version may hold quest arrays of another length; the panels read
// and write exactly three slots.
inline void EnsureSlots(SessionManager& s) {
    if (s.progressQuest.size() != kSlots) s.progressQuest.resize(kSlots, 0);
    if (s.isCompleted.size() != kSlots) s.isCompleted.resize(kSlots, false);
}

// The "COMPLETED" stamp that hangs on a quest's bar.
inline constexpr const char* kStampName = "Completed";
inline void ShowStamp(Slider* bar, bool shown) {
    if (!bar) return;
    if (GameObject* stamp = bar->gameObject()->FindChild(kStampName)) stamp->SetActive(shown);
}

}  // namespace velmora::quests
