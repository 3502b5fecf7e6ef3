// The statistics that three quests read and that nothing counted at their level: purple (triple)
// wapples at level 20, double-wapples boosts at level 17, the wafer turning solid at level 24.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/player/WaferBehaviour.h"
#include "game/session/SessionManager.h"
#include "tests/game/player/PlayerWorld.h"

using namespace velmora;
using namespace velmora::test;

namespace {

TEST(QuestCounters, TripleWapplesCountAsPurpleWapplesAtLevelTwentyOnly) {
    struct Case {
        int32_t level;
        // A member pointer, so each row picks its template from the pickups of the world built for
        // that row.
        const Template PickupTemplates::*pickup;
        int32_t purple;
    } cases[] = {
        {20, &PickupTemplates::wapplex3, 1},
        {19, &PickupTemplates::wapplex3, 0},
        {20, &PickupTemplates::wapple, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerWorld w;
        w.Go();
        w.ses->gameMultiplier = c.level;
        // Spawned on the wafer itself, so the two frames below are enough to collect it without
        // steering or waiting for the course to bring it.
        w.Spawn(w.pickups.*c.pickup, w.wafer->transform()->position());
        w.runner().StepFrames(2);
        EXPECT_EQ(w.ses->purpleWapplesCollected, c.purple);
    }
}

TEST(QuestCounters, DoubleWapplesBoostsCountAtTheLevelsWithTheirQuests) {
    for (int32_t level : {9, 10, 17, 27}) {
        SCOPED_TRACE(level);
        PlayerWorld w;
        w.ses->gameMultiplier = level;
        w.ses->DoubleWappleStart();
        // Level 9 is the control: one start must leave the count at 0 there and bring it to
        // exactly 1 at 10, 17 and 27.
        EXPECT_EQ(w.ses->doubleWapplesUsed, level == 9 ? 0 : 1);
    }
}

TEST(QuestCounters, TheWaferTurningSolidStartsTheCrashWindowOfLevelTwentyFour) {
    for (int32_t level : {23, 24, 26}) {
        SCOPED_TRACE(level);
        PlayerWorld w;
        w.Go();
        w.runner().StepSeconds(1);
        w.ses->gameMultiplier = level;
        // A negative start value tells an untouched field from a written one: at level 23 it has
        // to stay at or below zero, while levels 24 and 26 must both replace it with a positive
        // time.
        w.ses->referenceTime = -100;
        w.runner().scene().Find<WaferBehaviour>(true)->ResetTransparency();
        EXPECT_EQ(w.ses->referenceTime > 0, level != 23);
    }
}

}  // namespace
