// Touch phases and key states as a frame sees them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace velmora;

// Drives an Input by hand: events are queued, BeginFrame turns them into the state of one frame,
// and the getters report that state until the next BeginFrame. Each test therefore queues first,
// begins a frame and then reads. Beginning another frame with nothing new queued shows how a touch
// or key ages.
TEST(Input, ATapShorterThanAFrameIsSeenAsBeganThenEnded) {
    Input in;
    in.QueueFingerDown(0, {10, 10});
    in.QueueFingerUp(0, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // Nothing was queued in between, so the finger's release was held back from the first frame.
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, HeldFingersAreStationaryUntilTheyMoveAndTwoFingersAreTwoTouches) {
    Input in;
    in.QueueFingerDown(0, {10, 10});
    in.BeginFrame();
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.QueueFingerMove(0, {20, 10});
    in.QueueFingerMove(0, {30, 10});
    in.QueueFingerDown(1, {500, 500});
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // From x 10 by way of 20 to 30 is 20, measured from the last frame's place.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(20, 0)) << "moves within a frame add up";
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
}

TEST(Input, KeysGoDownOnceAndStayHeld) {
    Input in;
    in.QueueKey(Key::Escape, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    in.QueueKey(Key::Escape, false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    EXPECT_EQ(KeyFromName("Y"), Key::Y);
    EXPECT_STREQ(KeyName(Key::Left), "Left");
}
