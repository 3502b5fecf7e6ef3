// The wafer's hits: light-speed immunity, the shield, the first hit and its regrowth under the
// light's glow (counted only while unpaused), defeat, and the quest counters of the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WaferCollider.h"
#include "game/session/SessionManager.h"
#include "tests/game/player/PlayerWorld.h"

namespace velmora::test {
namespace {

// Searches the whole trigger log, so it tells that a trigger fired at some time, not when or how
// often.
bool Fired(const Animator* anim, const std::string& trigger) {
    const auto& log = anim->triggerLog();
    return std::find(log.begin(), log.end(), trigger) != log.end();
}

// The light rests at 1.0, so a peak of 1.5 gives the tests a rise they can measure.
PlayerTuning Glow() {
    PlayerTuning t;
    t.intendedIntensity = 1.5f;
    t.intervalUp = 0.1f;
    t.intervalDown = 0.1f;
    return t;
}

TEST(WaferHits, FirstHitCostsTheTopLayerAndSlidesHomeSeeThrough) {
    PlayerWorld w;
    w.Go();
    // Starting on an edge lane gives the slide home a distance to cover; from lane 2 the final
    // position check would prove nothing.
    w.PlaceOnLane(4);
    WaferCollider& wc = *w.parts.collider;
    w.Hit("O_Chip");
    EXPECT_EQ(wc.waferLife, 1.0f);
    EXPECT_FALSE(w.parts.top->activeSelf());
    EXPECT_EQ(w.Sounds("Play", "crash"), 1);
    EXPECT_TRUE(Fired(w.cameraAnim, "Shake"));
    EXPECT_TRUE(w.parts.behaviour->movingState);
    // The hitbox is off while the wafer slides, so further obstacles cannot cost the second life.
    EXPECT_FALSE(w.parts.hitbox->GetComponent<BoxCollider2D>()->enabled());
    w.runner().StepSeconds(1.0);
    // Compared without tolerance: the slide has to finish exactly on the lane's x, not merely near
    // it.
    EXPECT_EQ(w.WaferX(), 9.98f);
    EXPECT_EQ(w.parts.behaviour->currentPos, 2);
}

TEST(WaferHits, HitInTheMiddleOfALaneChangeCancelsItAndSlidesToTheCentre) {
    PlayerTuning t;
    // A slow lane change leaves time to hit the wafer between lanes: 0.25 s into a 0.5 s move it
    // is still between 9.98 and 12.28.
    t.interval = 0.5f;
    t.intervalDuration = 0.1f;
    t.hitInterval = 0.3f;
    PlayerWorld w(t);
    w.Go();
    WaferBehaviour& wb = *w.parts.behaviour;
    w.runner().PressKey(Key::Right);
    w.runner().StepSeconds(0.25);  // on the way to lane 3
    ASSERT_GT(w.WaferX(), 9.98f);
    ASSERT_LT(w.WaferX(), 12.28f);
    w.Hit();
    w.runner().PressKey(Key::Left);  // the slide is a move: input is dropped
    float farthest = 0;
    // The frame limit keeps a slide that never ends from hanging the test. Checking on each frame
    // also catches a lane 3 that is set briefly and then overwritten.
    for (int i = 0; i < 180 && wb.movingState; ++i) {
        farthest = std::max(farthest, w.WaferX());
        EXPECT_NE(wb.currentPos, 3);
        w.runner().StepFrames(1);
    }
    EXPECT_LT(farthest, 12.28f);
    EXPECT_EQ(w.WaferX(), 9.98f);
    EXPECT_EQ(wb.currentPos, 2);
}

TEST(WaferHits, LightSpeedLetsObstaclesPassWithoutSoundOrCounters) {
    PlayerWorld w;
    w.Go();
    w.ses->superspeedState = true;
    // Without light speed this level would count the hit, as the level 9 row of the quest table
    // shows, so a zero here comes from the immunity.
    w.ses->gameMultiplier = 9;  // a level that counts every crash
    w.Hit("O_Watermelon");
    EXPECT_EQ(w.parts.collider->waferLife, 2.0f);
    EXPECT_EQ(w.Sounds("Play", "crash"), 0);
    EXPECT_EQ(w.ses->crashCount, 0);
}

TEST(WaferHits, OnlyTheFiveObstacleTagsHurt) {
    PlayerWorld w;
    w.Go();
    // Both objects really overlap the wafer; only their tags keep them from costing a life or
    // playing the crash.
    w.Hit("C_Wapple");
    w.Hit("Untagged");
    EXPECT_EQ(w.parts.collider->waferLife, 2.0f);
    EXPECT_EQ(w.Sounds("Play", "crash"), 0);
}

TEST(WaferHits, ShieldTakesTheHitAndTheNextHitCostsALife) {
    PlayerWorld w;
    w.Go();
    WaferCollider& wc = *w.parts.collider;
    // Set before ShieldOn and far longer than the test runs, so only the hit can end the shield.
    w.ses->shieldDuration = 30;
    wc.ShieldOn(true);
    ASSERT_TRUE(w.ses->shieldState);
    w.Hit();
    EXPECT_FALSE(w.ses->shieldState);
    EXPECT_EQ(wc.waferLife, 2.0f);
    EXPECT_TRUE(w.parts.top->activeSelf());
    EXPECT_EQ(w.Sounds("Play", "powerupOff"), 1);
    // Untouchable for 2 s, then an ordinary first hit.
    w.Hit();
    EXPECT_EQ(wc.waferLife, 2.0f);
    // Just past the 2 s of immunity. The hit before this wait fell inside that window and cost
    // nothing.
    w.runner().StepSeconds(2.1);
    w.Hit();
    EXPECT_EQ(wc.waferLife, 1.0f);
}

TEST(WaferHits, ShieldOfThreeSecondsGoesOffAtTheFourthTick) {
    PlayerWorld w;
    w.Go();
    w.ses->shieldDuration = 3;
    w.parts.collider->ShieldOn(true);
    // The shield ticks once a second and outlasts the third tick: at 3.9 s it is still up, and at
    // 3.9 + 0.2 = 4.1 s the fourth tick has dropped it.
    w.runner().StepSeconds(3.9);
    EXPECT_TRUE(w.ses->shieldState);
    w.runner().StepSeconds(0.2);
    EXPECT_FALSE(w.ses->shieldState);
    EXPECT_EQ(w.ses->shieldDurationCounter, 0.0f);
    EXPECT_TRUE(Fired(w.parts.shieldEffect->GetComponent<Animator>(), "ShieldOff"));
}

TEST(WaferHits, LostLifeGrowsBackAfter45SecondsOfUnpausedPlayUnderAGlow) {
    PlayerWorld w(Glow());
    w.Go();
    WaferCollider& wc = *w.parts.collider;
    w.Hit();
    // Ten paused seconds do not count.
    w.runner().StepSeconds(20);
    w.gm->isGamePaused = true;
    w.runner().StepSeconds(10);
    w.gm->isGamePaused = false;
    // Unpaused time is now 20 + 24.8 = 44.8 s, just short of 45. With the pause it is 54.8 s, so a
    // timer that also counted paused time would already have started the glow.
    w.runner().StepSeconds(24.8);
    EXPECT_EQ(wc.waferLife, 1.0f);
    EXPECT_EQ(w.light->intensity, 1.0f);

    // The glow rises to its peak, where the top layer comes back, and falls again.
    float peak = 0;
    // Samples the light before each step until the life returns. waferLife goes back to 2 only at
    // the end of the glow, which is why the light is expected to be down again right after the
    // loop.
    for (int i = 0; i < 400 && wc.waferLife == 1.0f; ++i) {
        peak = std::max(peak, w.light->intensity);
        w.runner().StepFrames(1);
    }
    EXPECT_EQ(wc.waferLife, 2.0f);
    EXPECT_GE(peak, 1.5f);
    EXPECT_TRUE(w.parts.top->activeSelf());
    // The small tolerance absorbs float rounding from the light's way down.
    EXPECT_LE(w.light->intensity, 1.0f + 1e-5f);
    EXPECT_FALSE(w.parts.collider->IsInvoking("LightAdjustment"));

    // Whole again: the next hit costs one life, not the run.
    w.Hit();
    EXPECT_EQ(wc.waferLife, 1.0f);
    EXPECT_FALSE(w.gm->isGameOver);
}

TEST(WaferHits, SecondHitBeforeRegrowthIsDefeatAndTheRevivePromptOpensASecondLater) {
    PlayerWorld w;
    w.Go();
    WaferCollider& wc = *w.parts.collider;
    w.Hit();
    // Well short of the 45 s of regrowth, so the wafer still has one life when the second hit
    // lands.
    w.runner().StepSeconds(10);
    w.Hit();
    EXPECT_EQ(wc.waferLife, 2.0f);  // ready for a revive
    // With the hitbox off, obstacles met during the last second of the course cannot trigger
    // another defeat.
    EXPECT_FALSE(w.parts.hitbox->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(Fired(w.waferAnim, "Defeat"));
    EXPECT_FALSE(wc.IsInvoking("LightAdjustment"));
    // The course runs on for a second.
    w.runner().StepSeconds(0.9);
    EXPECT_FALSE(w.gm->isGamePaused);
    // The two waits straddle the one-second delay: no pause at 0.9 s, paused with the prompt open
    // at 1.1 s.
    w.runner().StepSeconds(0.2);
    EXPECT_TRUE(w.gm->isGamePaused);
    EXPECT_TRUE(w.gm->isReviving);
}

TEST(WaferHits, RestartGameMakesTheWaferWholeAndStopsTheGlowAndShield) {
    PlayerWorld w(Glow());
    w.Go();
    WaferCollider& wc = *w.parts.collider;
    w.Hit();
    w.runner().StepSeconds(45.3);  // the glow is under way
    // Proves the glow has begun; otherwise the later check for intensity 1.0 would pass even if
    // RestartGame left the light alone.
    ASSERT_GT(w.light->intensity, 1.0f);
    w.ses->shieldDuration = 30;
    wc.ShieldOn(true);
    // No frame is stepped between this call and the checks, so the whole reset has to happen
    // inside the call itself.
    wc.RestartGame();
    EXPECT_EQ(wc.waferLife, 2.0f);
    EXPECT_EQ(w.light->intensity, 1.0f);
    EXPECT_TRUE(w.parts.top->activeSelf());
    EXPECT_FALSE(w.ses->shieldState);
    EXPECT_TRUE(w.parts.hitbox->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(wc.IsInvoking("LightAdjustment"));
    EXPECT_FALSE(wc.IsInvoking("UndoShield"));
}

// One row of the quest table: level goes into gameMultiplier, while crashes and crashed are the
// crashCount and isCrashed expected after a single hit.
struct QuestCase {
    int32_t level;
    const char* tag;
    bool shielded;
    int32_t crashes;
    bool crashed;
};

TEST(WaferHits, QuestCountersFollowTheLevel) {
    // Counting rows are mostly paired with near misses that change one condition. On level 12 a
    // shielded O_Donut counts 1, the same hit without a shield counts 0, and so does a shielded
    // O_Chip. Level 8 sets the flag and leaves the count at 0.
    const QuestCase cases[] = {
        {9, "O_Chip", false, 1, false},   {13, "O_Cookie", false, 1, false},
        {13, "O_Chip", false, 0, false},  {25, "O_Stick", false, 1, false},
        {25, "O_Donut", false, 0, false}, {12, "O_Donut", true, 1, false},
        {12, "O_Donut", false, 0, false}, {12, "O_Chip", true, 0, false},
        {11, "O_Chip", true, 1, false},   {11, "O_Chip", false, 0, false},
        {8, "O_Chip", true, 0, true},     {3, "O_Chip", false, 0, false},
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.tag + (c.shielded ? " shielded" : ""));
        // A new world for each row, so counters and shield state do not carry over from the row
        // before.
        PlayerWorld w;
        w.Go();
        w.ses->gameMultiplier = c.level;
        w.ses->shieldDuration = 30;
        if (c.shielded) w.parts.collider->ShieldOn(true);
        w.Hit(c.tag);
        EXPECT_EQ(w.ses->crashCount, c.crashes);
        EXPECT_EQ(w.ses->isCrashed, c.crashed);
    }
}

TEST(WaferHits, TimedQuestLevelsCountCrashesOnlyNearTheReferenceMoment) {
    for (float sinceReference : {2.0f, 4.0f}) {
        PlayerWorld w;
        w.Go();
        w.ses->gameMultiplier = 24;
        w.ses->allowedDifference = 3;
        // Places the reference 2 s or 4 s before now. With an allowed difference of 3, the hit
        // after 2 s counts and the one after 4 s does not; both are far enough from 3 that the
        // frame Hit needs for its contact cannot tip the result.
        w.ses->referenceTime = static_cast<float>(w.scene().clock().time) - sinceReference;
        w.Hit();
        EXPECT_EQ(w.ses->crashCount, sinceReference <= 3 ? 1 : 0) << sinceReference;
    }
}

}  // namespace
}  // namespace velmora::test
