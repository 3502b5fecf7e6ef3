// GameManager's start-up and its per-frame work during a run: the wafer hold, the background
// scroll and wrap, the speed ramp, the run start, the countdown labels, the chocos of Play and
// restart, and the developer keys.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// A screen with a run in progress.
struct Running : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        game.CompleteTutorial();
        game.Settle();
        // A fatal failure in SetUp keeps the test body from running, so each test below can rely
        // on a run that has really started.
        ASSERT_TRUE(game.StartRun());
    }
    GameManager& gm() { return game.gm(); }
    // The length of the frame last stepped; the tests read it after StepFrames, so their expected
    // values use the same time as the game did.
    float dt() { return game.scene().clock().deltaTime; }
    float WaferY() { return gm().wafer->transform()->position().y; }
    void PutWafer(float y) {
        Vec3 p = gm().wafer->transform()->position();
        p.y = y;
        gm().wafer->transform()->SetPosition(p);
    }
};

// The cases place the band: -38.05 and -38.15 are left alone, while -37.95 and -38.25 each get one
// step of 0.1 towards it. The second frame of each case shows that a wafer brought inside rests
// there instead of swinging back.
TEST_F(Running, WaferHoldMovesAFixedStepIntoTheBandAndStays) {
    struct Case {
        float start, afterOne, afterTwo;
    };
    const Case cases[] = {
        {-38.05f, -38.05f, -38.05f},  // inside the band: left alone
        {-37.95f, -38.05f, -38.05f},  // above: one step down, then inside
        {-38.25f, -38.15f, -38.15f},  // below: one step up, then inside
        {-37.5f, -37.6f, -37.7f},     // far above: 0.1 a frame, whatever the frame time
    };
    for (const Case& c : cases) {
        PutWafer(c.start);
        game.StepFrames(1);
        EXPECT_NEAR(WaferY(), c.afterOne, 1e-4) << c.start;
        game.StepFrames(1);
        EXPECT_NEAR(WaferY(), c.afterTwo, 1e-4) << c.start;
    }
    // Paused, nothing holds the wafer.
    ASSERT_TRUE(game.Click(paths::Pause));
    // The wafer is moved only after the pause. With the hold still at work, three frames would
    // bring it from -37.0 to -37.3.
    PutWafer(-37.0f);
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(WaferY(), -37.0f);
}

// In mode 1 the multiplier grows at the full rate up to about 1.1, at a quarter of it up to about
// 1.4, and then stops. Mode 0 shows the quarter rate at 1.2 and no growth at 1.5, and mode 2 still
// grows at the full rate at 50. With a frame of 0.02 s, mode 1 takes 1.2 to 1.2 + 0.5 × 0.25 ×
// 0.02 = 1.2025.
TEST_F(Running, SpeedRampByGameMode) {
    struct Case {
        float gameMode, start, rateFactor;  // growth this frame = rate × factor × dt
    };
    const Case cases[] = {
        {1, 0.9f, 1},     {1, 1.09f, 1}, {1, 1.2f, 0.25f}, {1, 1.39f, 0.25f}, {1, 1.41f, 0},
        {0, 1.2f, 0.25f}, {0, 1.5f, 0},  {2, 1.2f, 1},     {2, 1.41f, 1},     {2, 50.0f, 1},
    };
    for (const Case& c : cases) {
        game.ses().gameMode = c.gameMode;
        // Both values are set again for each case because the stepped frame itself changes the
        // multiplier.
        gm().multiplierIncreaseRate = 0.5f;
        gm().speedMultiplier = c.start;
        game.StepFrames(1);
        EXPECT_NEAR(gm().speedMultiplier, c.start + 0.5f * c.rateFactor * dt(), 1e-5)
            << "mode " << c.gameMode << " from " << c.start;
    }
    game.ses().gameMode = 2;
    game.StepFrames(1);
    EXPECT_EQ(gm().maxSpeed, std::numeric_limits<float>::max());
}

TEST_F(Running, RegularRampStopsJustPastItsCap) {
    game.ses().gameMode = 1;
    gm().multiplierIncreaseRate = 1.0f;
    gm().speedMultiplier = 0.9f;
    // A tenth of a second at rate 1 brings 0.9 to about 1.0, still under the 1.1 where the rate
    // drops.
    game.StepSeconds(0.1);
    EXPECT_LT(gm().speedMultiplier, 1.1f);  // the full rate still
    // From about 1.0 the ramp needs 0.1 s to reach 1.1 and then 0.3 / 0.25 = 1.2 s to reach 1.4,
    // so three seconds take it well past the cap.
    game.StepSeconds(3);
    const float capped = gm().speedMultiplier;
    EXPECT_GT(capped, 1.4f);
    // The last growing frame starts no higher than 1.4 and adds one quarter-rate step, which
    // bounds the overshoot; the 1e-6 is for rounding.
    EXPECT_LE(capped, 1.4f + 0.25f * dt() + 1e-6f);
    game.StepSeconds(1);
    EXPECT_EQ(gm().speedMultiplier, capped);
    EXPECT_FLOAT_EQ(gm().GetObjectSpeed(), gm().objectSpeed * capped);
}

TEST_F(Running, BackgroundScrollsAndTheFrontLayerAloneDecidesTheWrap) {
    // With the multiplier at 1 and no ramp, a frame moves the back layer by exactly scrollSpeed ×
    // dt, and the other two by 1.1 and 1.13 times that.
    gm().speedMultiplier = 1.0f;
    gm().multiplierIncreaseRate = 0;
    gm().backmat->textureOffset = {0, 0};
    gm().midmat->textureOffset = {0, 0};
    gm().frontmat->textureOffset = {0, 0};
    game.StepFrames(1);
    const float s = gm().scrollSpeed * dt();
    EXPECT_NEAR(gm().backmat->textureOffset.y, s, 1e-6);
    EXPECT_NEAR(gm().midmat->textureOffset.y, s * 1.1f, 1e-6);
    EXPECT_NEAR(gm().frontmat->textureOffset.y, s * 1.13f, 1e-6);

    // The back and middle layers far past the limit do not wrap...
    gm().backmat->textureOffset = {0, -5};
    gm().midmat->textureOffset = {0, -7};
    game.StepFrames(1);
    EXPECT_LT(gm().backmat->textureOffset.y, -5);
    // ...but when the front layer passes −0.98, all three start over.
    gm().frontmat->textureOffset = {0, -0.98f - 0.5f * s * 1.13f};
    game.StepFrames(1);
    // The wrap puts back the stored starting offsets and carries no remainder over, so even the
    // layers near -5 and -7 land exactly on theirs.
    EXPECT_EQ(gm().backmat->textureOffset, gm().startingOffsetBack);
    EXPECT_EQ(gm().midmat->textureOffset, gm().startingOffsetMid);
    EXPECT_EQ(gm().frontmat->textureOffset, gm().startingOffsetFront);
}

TEST_F(Running, TheRunStartsOncePerScreen) {
    EXPECT_TRUE(game.scene().FindAllWithTag("CloudMid").empty());
    EXPECT_TRUE(game.scene().FindAllWithTag("CloudFront").empty());
    EXPECT_TRUE(game.scene().FindAllWithTag("CloudBack").empty());
    EXPECT_TRUE(gm().wafer->activeInHierarchy());
    EXPECT_TRUE(gm().gameStarts);

    // The capture begins after SetUp has started the run, so it counts only what a second start
    // would log.
    LogCapture log;
    Transform* cam = gm().mainCamera->transform();
    // For one frame the camera stands a unit away from the run's start position, then it comes
    // back. Arriving there again must not clear the screen again.
    cam->SetPosition(GameManager::kRunStartPosition + Vec3(1, 0, 0));
    game.StepFrames(1);
    cam->SetPosition(GameManager::kRunStartPosition);
    game.StepFrames(2);
    EXPECT_EQ(log.Count("Clearing"), 0);
}

TEST_F(Running, CountdownLabelsCountThreeTwoOne) {
    struct Case {
        const char* button;
        const char* prefix;
    };
    // Both cases use the same run, so the second Pause click works only because the first
    // countdown has ended and unpaused the game.
    for (Case c :
         {Case{paths::Resume, "GRAVITY RESUMES IN\n"}, Case{paths::Yes, "WAFER FALLS IN\n"}}) {
        ASSERT_TRUE(game.Click(paths::Pause));
        if (c.button == paths::Yes) {
            ASSERT_TRUE(game.Click(paths::PauseRestart));
        }
        ASSERT_TRUE(game.Click(c.button));
        // The click took a frame after the press; the first number shows at once.
        EXPECT_EQ(game.Label(paths::CountdownText), std::string(c.prefix) + "3");
        game.StepSeconds(1);
        EXPECT_EQ(game.Label(paths::CountdownText), std::string(c.prefix) + "2");
        game.StepSeconds(1);
        EXPECT_EQ(game.Label(paths::CountdownText), std::string(c.prefix) + "1");
        // The game stays paused while the label shows 1; only the end of the third second hides
        // the countdown and lets the run go on.
        EXPECT_TRUE(gm().isGamePaused);
        game.StepSeconds(1);
        EXPECT_FALSE(game.Shown(paths::Countdown));
        EXPECT_FALSE(gm().isGamePaused);
    }
}

TEST_F(Running, RestartPaysItsChocoWhenTheCountdownEnds) {
    SessionManager& ses = game.ses();
    EXPECT_EQ(ses.choco, 9);  // Play paid at once
    EXPECT_EQ(ses.offlineGameplayAmount, 1);
    // A value away from 0.9, so that the reset made by the restart can be seen.
    gm().speedMultiplier = 1.3f;
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseRestart));
    ASSERT_TRUE(game.Click(paths::Yes));
    // The Yes click counts the new gameplay and resets the speed at once, but the choco is still
    // unpaid: it stays at 9 until the countdown is over.
    EXPECT_EQ(ses.offlineGameplayAmount, 2);
    EXPECT_EQ(ses.choco, 9);
    EXPECT_FLOAT_EQ(gm().speedMultiplier, 0.9f);
    // The three seconds of the countdown and a little more, so that the frame that ends it has
    // surely run.
    game.StepSeconds(3.05);
    EXPECT_EQ(ses.choco, 8);
    EXPECT_EQ(game.Label(paths::Chocos), "8/10");
    EXPECT_FALSE(gm().isGameRestarting);
}

TEST_F(Running, DeveloperKeys) {
    // Each press of Y doubles the current speed, not the first one, so two presses give four times
    // this value.
    const float speed = gm().objectSpeed;
    game.Press(Key::Y);
    EXPECT_FLOAT_EQ(gm().objectSpeed, 2 * speed);
    game.Press(Key::Y);
    EXPECT_FLOAT_EQ(gm().objectSpeed, 4 * speed);
    game.Press(Key::W);
    EXPECT_TRUE(game.Shown(paths::MagicWheelWindow));
}

// The camera size is height / width × 6, but at least 10.65. A 1440 × 3200 screen gives about
// 13.33; 1200 × 1920 gives 9.6 and is raised to 10.65. The canvas matches the width from 16:9
// upwards in height and the height on wider screens.
TEST(StartUp, CameraSizeAndCanvasMatchFollowTheScreen) {
    struct Case {
        int width, height;
        float size, match;
    };
    const Case cases[] = {
        {1080, 1920, 1920.0f / 1080 * 6, 0},  // 16:9 exactly: the width is matched
        {1440, 3200, 3200.0f / 1440 * 6, 0},  // tall phone
        {1080, 1080, 10.65f, 1},              // square: never below 10.65
        {1200, 1920, 10.65f, 1},              // wider than 16:9: the height is matched
    };
    for (const Case& c : cases) {
        // The screen size is an option of the harness's constructor, so each case needs a new
        // game.
        GameHarness::Options o;
        o.width = c.width;
        o.height = c.height;
        GameHarness game(o);
        game.StepFrames(1);
        auto* cam = game.gm().mainCamera->GetComponent<Camera>();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4) << c.width << "x" << c.height;
        EXPECT_EQ(game.gm().canvas->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        EXPECT_EQ(game.gm().frontmat->textureOffset, game.gm().startingOffsetFront);
        EXPECT_EQ(game.gm().initialreviveTimer, game.gm().reviveTimer);
        // The label holds the screen rectangle with two decimals and, on a second line, the height
        // as a whole number.
        EXPECT_EQ(game.Label("Canvas/FPS"), "(x:0.00, y:0.00, width:" + std::to_string(c.width) +
                                                ".00, height:" + std::to_string(c.height) +
                                                ".00)\n" + std::to_string(c.height));
    }
}

}  // namespace
