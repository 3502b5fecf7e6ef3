#include "game/meta/quests/QuestRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/session/Saturating.h"
#include "game/session/SessionManager.h"

namespace velmora::quests {

namespace {

// The highest score of a run that counts as lost at once, at level 12.
constexpr int32_t kQuickLossScore = 2999;

void Set(int32_t& slot, int32_t value) {
    slot = value;
}
void Add(int32_t& slot, int32_t value) {
    slot = SaturatingAdd(slot, value);
}
void RaiseTo(int32_t& slot, int32_t value) {
    slot = std::max(slot, value);
}
// The slot becomes `value` when the condition holds, else it stays.
void SetIf(int32_t& slot, bool holds, int32_t value = 1) {
    if (holds) slot = value;
}

bool AnyUpgradeAtLeast(const SessionManager& s, int32_t level) {
    return s.shieldLevel >= level || s.magnetLevel >= level || s.doubleLevel >= level ||
           s.superspeedLevel >= level || s.rareWapplesLevel >= level;
}
bool AllUpgradesAtLeast(const SessionManager& s, int32_t level) {
    return s.shieldLevel >= level && s.magnetLevel >= level && s.doubleLevel >= level &&
           s.superspeedLevel >= level && s.rareWapplesLevel >= level;
}

// Whole seconds of a time in seconds, cut toward zero and kept inside the 32-bit range.
int32_t WholeSeconds(float seconds) {
    const double t = std::trunc(static_cast<double>(seconds));
    if (!(t > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (t >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

// Seconds from the start of the run until its first wapple. A run without a wapple leaves the
// first-wapple time at 0, which would read as a negative wait: it counts as no wait at all.
int32_t SecondsBeforeFirstWapple(const SessionManager& s) {
    const int64_t wait = static_cast<int64_t>(WholeSeconds(s.firstWappleTime)) -
                         static_cast<int64_t>(WholeSeconds(s.referenceTime));
    return static_cast<int32_t>(std::clamp<int64_t>(wait, 0, std::numeric_limits<int32_t>::max()));
}

// The record of the game mode played, as it stood before this run: the result window, which
// records a new one, comes after the quests.
int32_t RecordBeforeRun(const SessionManager& s) {
    return s.gameMode == 2.0f ? s.highScoreExtreme : s.highScoreRegular;
}

bool Completed(const SessionManager& s, size_t slot) {
    return slot < s.isCompleted.size() && s.isCompleted[slot];
}

}  // namespace

void ApplyLevelRules(int32_t level, const SessionManager& s, Progress& p) {
    const int32_t score = s.currentScore;
    const int32_t wapples = s.wapplesEarned;
    switch (level) {
        case 1:
            Add(p[0], wapples);
            Log::Info("Code Reached");
            Add(p[1], score);
            Set(p[2], s.waferEaten);
            break;
        case 2:
            Set(p[0], s.powerupsUsed);
            RaiseTo(p[1], score);
            Set(p[2], s.gameplayCount);
            break;
        case 3:
            RaiseTo(p[0], wapples);
            Add(p[1], score);
            Set(p[2], s.headstartsCount);
            break;
        case 4:
            Add(p[0], score);
            Set(p[1], s.wappleSpent);
            Add(p[2], wapples);
            break;
        case 5:
            RaiseTo(p[0], score);
            SetIf(p[1], AnyUpgradeAtLeast(s, 2));
            Add(p[2], wapples);
            break;
        case 6:
            Set(p[0], s.waferEaten);
            Add(p[1], score);
            RaiseTo(p[2], wapples);
            break;
        case 7:
            Add(p[0], s.crashCount);
            RaiseTo(p[1], score);
            SetIf(p[2], wapples == 77, 77);
            break;
        case 8:
            RaiseTo(p[0], s.pointsBeforeCrash);
            RaiseTo(p[1], s.wapplesBeforeCrash);
            Set(p[2], s.powerupsUsed);
            break;
        case 9:
            SetIf(p[0], AllUpgradesAtLeast(s, 1));
            Set(p[1], s.powerupsUsed);
            RaiseTo(p[2], s.crashCount);
            break;
        case 10:
            SetIf(p[0], s.headstartsUsed == 1 && s.doubleWapplesUsed == 1);
            Set(p[1], s.cupcakeSpent);
            // Beat the record: a run that scores above the best score of its game mode.
            SetIf(p[2], score > RecordBeforeRun(s));
            break;
        case 11:
            // The level's last quest: a run played once the other two are complete.
            SetIf(p[0], Completed(s, 1) && Completed(s, 2));
            Add(p[1], s.pulledWapples);
            Add(p[2], s.crashCount);
            break;
        case 12:
            RaiseTo(p[0], wapples);
            // A run lost at once: a first crash, the two untouchable seconds after it, the fatal
            // crash and the second before the revive prompt take some five seconds, which at 12
            // points a step is past 1500 points, so the bound sits at 2999.
            SetIf(p[1], score <= kQuickLossScore);
            Add(p[2], s.crashCount);
            break;
        case 13:
            Add(p[0], s.crashCount);
            SetIf(p[1], score >= 13131 && score <= 14141);
            SetIf(p[2], s.hasRunOutOfChoco);
            break;
        case 14:
            Set(p[0], s.waferEaten);
            RaiseTo(p[1], score);
            Set(p[2], s.powerupsUsed);
            break;
        case 15:
            Add(p[0], s.cupcakesCollected);
            Set(p[1], s.cupcakeSpent);
            SetIf(p[2], AnyUpgradeAtLeast(s, 3));
            break;
        case 16:
            Set(p[0], SecondsBeforeFirstWapple(s));
            Set(p[1], s.headstartsUsed);
            Add(p[2], score);
            break;
        case 17:
            Set(p[0], s.doubleWapplesUsed);
            SetIf(p[1], wapples == 17, 17);
            Add(p[2], wapples);
            break;
        case 18:
            RaiseTo(p[0], s.powerupsUsed);
            SetIf(p[1], s.activeWaferID != 0);
            Set(p[2], s.gameplayCount);
            break;
        case 19:
            RaiseTo(p[0], score);
            RaiseTo(p[1], wapples);
            Add(p[2], s.crashCount);
            break;
        case 20:
            Set(p[0], s.powerupsUsed);
            Set(p[1], s.purpleWapplesCollected);
            Set(p[2], s.cupcakesCollected);
            break;
        case 21:
            SetIf(p[0], score >= 21000 && score <= 22000);
            SetIf(p[1], wapples >= 212 && wapples <= 222);
            RaiseTo(p[2], s.crashCount);
            break;
        case 22:
            Set(p[0], s.powerupsUsed);
            Add(p[1], wapples);
            if (s.choco <= 10) RaiseTo(p[2], score);
            break;
        case 23:
            Add(p[0], s.pulledWapples);
            Set(p[1], s.powerupsUsed);
            SetIf(p[2], AllUpgradesAtLeast(s, 2));
            break;
        case 24:
            Add(p[0], s.crashCount);
            Add(p[1], score);
            RaiseTo(p[2], wapples);
            break;
        case 25:
            Set(p[0], s.spinCount);
            Add(p[1], s.crashCount);
            Set(p[2], s.powerupsUsed);
            break;
        case 26:
            RaiseTo(p[0], score);
            Add(p[1], wapples);
            Set(p[2], s.waferEaten);
            break;
        case 27:
            Add(p[0], score);
            Set(p[1], s.doubleWapplesUsed);
            RaiseTo(p[2], s.cupcakesCollected);
            break;
        case 28:
            Add(p[0], s.crashCount);
            Set(p[1], wapples);
            Add(p[2], wapples);
            break;
        case 29:
            RaiseTo(p[0], score);
            RaiseTo(p[1], wapples);
            Set(p[2], s.cupcakeSpent);
            break;
        default:  // level 30 and anything off the ladder
            break;
    }
}

void ClampToTargets(Progress& progress, const Progress& targets) {
    for (int32_t i = 0; i < kSlots; ++i)
        if (progress[i] >= targets[i]) progress[i] = targets[i];
}

}  // namespace velmora::quests
