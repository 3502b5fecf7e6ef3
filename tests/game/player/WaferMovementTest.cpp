// Lane-change ticks and the slide back to the centre (each tick tests before it steps, then the
// wafer snaps onto its lane), and the see-through phase after a hit with its fade back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "tests/game/player/PlayerWorld.h"

namespace velmora::test {
namespace {

// The distinct x positions the wafer takes, frame by frame, until it stops moving.
std::vector<float> Track(PlayerWorld& w) {
    std::vector<float> xs;
    WaferBehaviour& wb = *w.parts.behaviour;
    for (int frame = 0; frame < 400; ++frame) {
        const float x = w.WaferX();
        if (xs.empty() || xs.back() != x) xs.push_back(x);
        if (!wb.movingState) break;
        w.runner().StepFrames(1);
    }
    return xs;
}

PlayerTuning SlowTicks() {
    PlayerTuning t;
    t.interval = 1.0f;
    t.intervalDuration = 0.1f;
    return t;
}

void ExpectSequence(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i + 1 < want.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "step " << i;
    EXPECT_EQ(got.back(), want.back());  // exactly on the lane
}

TEST(WaferMovement, LaneChangeTestsBeforeItStepsThenSnaps) {
    PlayerWorld w(SlowTicks());
    w.Go();
    w.runner().PressKey(Key::Right);
    // 9.98 → 10.98 → 11.98 → 12.98 (past lane 3), and the next tick snaps back onto 12.28.
    ExpectSequence(Track(w), {10.98f, 11.98f, 12.98f, 12.28f});
    EXPECT_EQ(w.parts.behaviour->currentPos, 3);
}

struct SlideCase {
    const char* name;
    float startX;
    float hitInterval;
    std::vector<float> xs;
};

TEST(WaferMovement, SlideToTheCentreStepsByHitIntervalAndSnaps) {
    const SlideCase cases[] = {
        // After a restart the wafer stands at x = 10 and slides left onto 9.98.
        {"from the restart spot", 10.0f, 0.1f, {10.0f, 9.9f, 9.98f}},
        {"from lane 0", 5.38f, 1.0f, {5.38f, 6.38f, 7.38f, 8.38f, 9.38f, 10.38f, 9.98f}},
        {"from lane 4", 14.58f, 2.0f, {14.58f, 12.58f, 10.58f, 8.58f, 9.98f}},
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTuning t = SlowTicks();
        t.hitInterval = c.hitInterval;
        PlayerWorld w(t);
        w.Go();
        Vec3 p = w.wafer->transform()->position();
        p.x = c.startX;
        w.wafer->transform()->SetPosition(p);
        w.parts.behaviour->currentPos = 0;
        w.parts.behaviour->MoveToCenter();
        ExpectSequence(Track(w), c.xs);
        EXPECT_EQ(w.parts.behaviour->currentPos, 2);
    }
}

TEST(WaferMovement, SlideToTheCentreWhenAlreadyThereEndsAtOnce) {
    PlayerWorld w;
    w.Go();
    w.parts.behaviour->currentPos = 4;
    w.parts.behaviour->MoveToCenter();
    EXPECT_FALSE(w.parts.behaviour->movingState);
    EXPECT_EQ(w.parts.behaviour->currentPos, 2);
}

TEST(WaferMovement, SeeThroughPhaseIsUntouchableForTwoSecondsThenFadesBack) {
    PlayerTuning t;
    t.transparency = 0.6f;
    t.opaqueReturnSpeed = 0.1f;
    PlayerWorld w(t);
    w.Go();
    WaferBehaviour& wb = *w.parts.behaviour;
    BoxCollider2D& box = *w.parts.hitbox->GetComponent<BoxCollider2D>();
    ASSERT_GE(wb.waferMats.size(), 3u);

    wb.TemporaryInvisible();
    EXPECT_FALSE(box.enabled());
    for (auto& m : wb.waferMats) EXPECT_FLOAT_EQ(m->color.a, 0.4f);

    w.runner().StepSeconds(1.9);
    EXPECT_FALSE(box.enabled());
    w.runner().StepSeconds(0.2);
    EXPECT_TRUE(box.enabled());
    const float early = wb.waferMats[0]->color.a;
    EXPECT_GT(early, 0.4f);
    EXPECT_LT(early, 1.0f);

    // Every 0.1 s gives back 0.1 until an alpha passes 1; then all are exactly opaque.
    w.runner().StepSeconds(1.0);
    for (auto& m : wb.waferMats) EXPECT_EQ(m->color.a, 1.0f);
}

TEST(WaferMovement, FadeBackHoldsWhilePausedButNotUnderTheRestartCountdown) {
    PlayerWorld w;
    w.Go();
    WaferBehaviour& wb = *w.parts.behaviour;
    wb.TemporaryInvisible();
    w.runner().StepSeconds(2.25);
    w.gm->isGamePaused = true;
    w.runner().StepFrames(1);
    const float held = wb.waferMats[1]->color.a;
    w.runner().StepSeconds(1.0);
    EXPECT_EQ(wb.waferMats[1]->color.a, held);

    w.gm->isGameRestarting = true;
    w.runner().StepSeconds(0.35);
    EXPECT_GT(wb.waferMats[1]->color.a, held);
}

}  // namespace
}  // namespace velmora::test
