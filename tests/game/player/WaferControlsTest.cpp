// The wafer's controls: taps, swipes and arrow keys in both control modes, at the edge lanes,
// around the swipe threshold and the middle column, with two fingers, and while a move runs.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/session/SessionManager.h"
#include "tests/game/player/PlayerWorld.h"

namespace velmora::test {
namespace {

constexpr float kTap = 1.0f;
constexpr float kSwipe = 0.0f;

enum class Gesture {
    KeyLeft,
    KeyRight,
    TapAt200,  // left half
    TapAt880,  // right half
    TapAt539,  // one pixel left of the middle column
    TapAt540,  // the middle column of a 1080-wide screen
    TapAt541,
    SwipeRight108,  // exactly a tenth of the width
    SwipeRight109,
    SwipeLeft108,
    SwipeLeft109,
    SwipeUpLong,      // a long vertical stroke with no sideways travel
    SwipeSteepRight,  // mostly upwards, but 150 pixels to the right
    TwoFingerTap,
    TwoFingerSwipe,
};

void Perform(PlayerWorld& w, Gesture g) {
    HeadlessRunner& r = w.runner();
    auto& backend = r.backend();
    switch (g) {
        case Gesture::KeyLeft:
            r.PressKey(Key::Left);
            break;
        case Gesture::KeyRight:
            r.PressKey(Key::Right);
            break;
        case Gesture::TapAt200:
            r.Tap({200, 600});
            break;
        case Gesture::TapAt880:
            r.Tap({880, 600});
            break;
        case Gesture::TapAt539:
            r.Tap({539, 600});
            break;
        case Gesture::TapAt540:
            r.Tap({540, 600});
            break;
        case Gesture::TapAt541:
            r.Tap({541, 600});
            break;
        case Gesture::SwipeRight108:
            r.Swipe({400, 600}, {508, 600});
            break;
        case Gesture::SwipeRight109:
            r.Swipe({400, 600}, {509, 600});
            break;
        case Gesture::SwipeLeft108:
            r.Swipe({700, 600}, {592, 600});
            break;
        case Gesture::SwipeLeft109:
            r.Swipe({700, 600}, {591, 600});
            break;
        case Gesture::SwipeUpLong:
            r.Swipe({400, 300}, {400, 1500});
            break;
        case Gesture::SwipeSteepRight:
            r.Swipe({400, 300}, {550, 1100});
            break;
        case Gesture::TwoFingerTap:
            backend.FingerDown(0, {200, 600});
            backend.FingerDown(1, {880, 600});
            r.StepFrames(1);
            backend.FingerUp(0, {200, 600});
            backend.FingerUp(1, {880, 600});
            r.StepFrames(1);
            break;
        case Gesture::TwoFingerSwipe:
            backend.FingerDown(0, {300, 600});
            backend.FingerDown(1, {300, 900});
            r.StepFrames(1);
            backend.FingerMove(0, {700, 600});
            backend.FingerMove(1, {700, 900});
            r.StepFrames(1);
            backend.FingerUp(0, {700, 600});
            backend.FingerUp(1, {700, 900});
            r.StepFrames(1);
            break;
    }
}

struct ControlCase {
    const char* name;
    float controlMode;
    Gesture gesture;
    int from;
    int to;
};

std::ostream& operator<<(std::ostream& os, const ControlCase& c) {
    return os << c.name;
}

class WaferControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(WaferControls, EndsOnTheExpectedLane) {
    const ControlCase& c = GetParam();
    PlayerWorld w;
    w.ses->controlMode = c.controlMode;
    w.Go();
    w.PlaceOnLane(c.from);
    Perform(w, c.gesture);
    w.runner().StepSeconds(0.5);
    WaferBehaviour& wb = *w.parts.behaviour;
    EXPECT_EQ(wb.currentPos, c.to);
    EXPECT_EQ(w.WaferX(), wb.lockedPositions[static_cast<size_t>(c.to)]);
    EXPECT_FALSE(wb.movingState);
}

INSTANTIATE_TEST_SUITE_P(
    ModeInputLane, WaferControls,
    ::testing::Values(
        // Arrow keys work in both modes and stop at the edge lanes.
        ControlCase{"TapKeyLeft", kTap, Gesture::KeyLeft, 2, 1},
        ControlCase{"TapKeyRight", kTap, Gesture::KeyRight, 2, 3},
        ControlCase{"SwipeKeyLeftFromLane0", kSwipe, Gesture::KeyLeft, 0, 0},
        ControlCase{"SwipeKeyRightFromLane4", kSwipe, Gesture::KeyRight, 4, 4},
        ControlCase{"SwipeKeyLeftFromLane4", kSwipe, Gesture::KeyLeft, 4, 3},
        // TAP: the half of the screen decides; the middle column does nothing.
        ControlCase{"TapLeftHalf", kTap, Gesture::TapAt200, 2, 1},
        ControlCase{"TapRightHalf", kTap, Gesture::TapAt880, 2, 3},
        ControlCase{"TapLeftOnLane0", kTap, Gesture::TapAt200, 0, 0},
        ControlCase{"TapRightOnLane4", kTap, Gesture::TapAt880, 4, 4},
        ControlCase{"TapRightOnLane0", kTap, Gesture::TapAt880, 0, 1},
        ControlCase{"TapMiddleColumn", kTap, Gesture::TapAt540, 2, 2},
        ControlCase{"TapJustLeftOfMiddle", kTap, Gesture::TapAt539, 2, 1},
        ControlCase{"TapJustRightOfMiddle", kTap, Gesture::TapAt541, 2, 3},
        // TAP counts where a touch begins; a swipe's travel means nothing there.
        ControlCase{"TapModeSwipeRightStartingLeft", kTap, Gesture::SwipeRight109, 2, 1},
        ControlCase{"TapTwoFingers", kTap, Gesture::TwoFingerTap, 2, 2},
        // SWIPE: more than a tenth of the width, sideways travel only.
        ControlCase{"SwipeModeTapDoesNothing", kSwipe, Gesture::TapAt880, 2, 2},
        ControlCase{"SwipeRightExactlyTenPercent", kSwipe, Gesture::SwipeRight108, 2, 2},
        ControlCase{"SwipeRightOnePixelMore", kSwipe, Gesture::SwipeRight109, 2, 3},
        ControlCase{"SwipeLeftExactlyTenPercent", kSwipe, Gesture::SwipeLeft108, 2, 2},
        ControlCase{"SwipeLeftOnePixelMore", kSwipe, Gesture::SwipeLeft109, 2, 1},
        ControlCase{"SwipeLeftOnLane0", kSwipe, Gesture::SwipeLeft109, 0, 0},
        ControlCase{"SwipeRightOnLane4", kSwipe, Gesture::SwipeRight109, 4, 4},
        ControlCase{"SwipeVerticalOnly", kSwipe, Gesture::SwipeUpLong, 2, 2},
        ControlCase{"SwipeSteepButSideways", kSwipe, Gesture::SwipeSteepRight, 2, 3},
        ControlCase{"SwipeTwoFingers", kSwipe, Gesture::TwoFingerSwipe, 2, 2},
        // Any mode other than TAP steers by swipes.
        ControlCase{"OtherModeIsSwipe", 2.0f, Gesture::SwipeRight109, 2, 3}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

TEST(WaferControlsTiming, LongPressInTapModeCountsOnlyAtItsStart) {
    PlayerWorld w;
    w.ses->controlMode = kTap;
    w.Go();
    w.runner().backend().FingerDown(0, {900, 600});
    w.runner().StepSeconds(1.0);
    w.runner().backend().FingerUp(0, {900, 600});
    w.runner().StepSeconds(0.3);
    EXPECT_EQ(w.parts.behaviour->currentPos, 3);
}

TEST(WaferControlsTiming, InputDuringAMoveIsDroppedNotQueued) {
    PlayerWorld w;
    w.ses->controlMode = kTap;
    w.Go();
    WaferBehaviour& wb = *w.parts.behaviour;
    w.runner().PressKey(Key::Right);
    ASSERT_TRUE(wb.movingState);
    w.runner().Tap({900, 600});       // still moving: lost
    w.runner().PressKey(Key::Right);  // lost as well
    ASSERT_TRUE(wb.movingState);
    w.runner().StepSeconds(0.5);
    EXPECT_EQ(wb.currentPos, 3);
    // Once the wafer stands on its lane the controls answer again.
    w.runner().Tap({900, 600});
    w.runner().StepSeconds(0.5);
    EXPECT_EQ(wb.currentPos, 4);
}

TEST(WaferControlsTiming, ControlsComeAliveOnlyOnTheExactCentre) {
    PlayerWorld w;
    WaferBehaviour& wb = *w.parts.behaviour;
    // As if the opening had left the wafer a hair off the centre lane.
    wb.gameStart = false;
    Vec3 p = w.wafer->transform()->position();
    p.x = 10.0f;
    w.wafer->transform()->SetPosition(p);
    w.gm->isGamePaused = false;
    w.runner().PressKey(Key::Right);
    w.runner().StepSeconds(0.3);
    EXPECT_FALSE(wb.gameStart);
    EXPECT_EQ(w.WaferX(), 10.0f);

    // The frame that finds the wafer on the centre lane only wakes the controls.
    p.x = 9.98f;
    w.wafer->transform()->SetPosition(p);
    w.runner().PressKey(Key::Right);
    EXPECT_TRUE(wb.gameStart);
    w.runner().StepSeconds(0.3);
    EXPECT_EQ(wb.currentPos, 2);
    w.runner().PressKey(Key::Right);
    w.runner().StepSeconds(0.3);
    EXPECT_EQ(wb.currentPos, 3);
}

TEST(WaferControlsTiming, PausedGameIgnoresInput) {
    PlayerWorld w;
    w.Go();
    w.gm->isGamePaused = true;
    w.runner().PressKey(Key::Left);
    w.runner().Swipe({700, 600}, {300, 600});
    w.runner().StepSeconds(0.3);
    EXPECT_EQ(w.parts.behaviour->currentPos, 2);
    EXPECT_EQ(w.WaferX(), 9.98f);
}

TEST(WaferControlsTiming, EveryLaneChangeClicks) {
    PlayerWorld w;
    w.Go();
    w.runner().PressKey(Key::Left);
    w.runner().StepSeconds(0.3);
    w.runner().PressKey(Key::Left);  // lane 0
    w.runner().StepSeconds(0.3);
    w.runner().PressKey(Key::Left);  // refused at the edge: no click
    w.runner().StepSeconds(0.3);
    EXPECT_EQ(w.Sounds("PlayOneShot", "buttonClick"), 2);
}

}  // namespace
}  // namespace velmora::test
