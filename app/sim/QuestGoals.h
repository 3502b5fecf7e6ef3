#pragma once
// QuestGoals: what the simulated player does for a quest, read from the quest's own text as a
// player reads it on the quests window. Most quests come by playing well; the rest ask for
// something the player sets out to do: a chore of the title (tap the wafer, buy an upgrade,
// pick a wafer, spin the wheel), a boost at the start of a run, or a run played a certain way
// (crash into cookies, end a run with exactly 77 wapples, wait for the first wapple).
#include <cstdint>
#include <string>

namespace velmora::sim {

enum class GoalKind {
    Unknown,  // a text the player does not understand: no plan, the quest is never pursued
    Play,     // comes from playing runs well: scores, wapples, pickups, runs
    TapTitleWafer,
    KeepHeadstarts,  // headstarts in stock: keep the ones earned, use none
    Upgrade,         // spend on upgrades, unlock them, raise them to a level
    ChooseOtherWafer,
    UseHeadstart,
    UseDoubleWapples,
    UseBothBoosts,
    BuyWheelSpins,
    SpinWheel,
    SpendCupcakes,
    UseLastChoco,
    WaitForFirstWapple,  // keep away from wapples for the first seconds of the run
    CrashInto,           // crash into obstacles of one tag (`tag`)
    ShieldHits,          // crash while shielded (into `tag`, when one is named)
    CrashOften,          // crash many times, paying revives to go on
    CrashAfterLightSpeed,
    CrashAfterShield,
    EndWithWapples,  // end the run with `low`..`high` wapples
    EndWithScore,    // end the run with a score in `low`..`high`
};

struct Goal {
    GoalKind kind = GoalKind::Unknown;
    std::string tag;  // the obstacle to crash into, for CrashInto and ShieldHits
    int32_t low = 0, high = 0;
};

// The player's plan for a quest of that text.
Goal GoalFor(const std::string& text);
// The name of a goal kind, for the report.
const char* GoalName(GoalKind kind);

}  // namespace velmora::sim
