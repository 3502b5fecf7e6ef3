// The power-ups of a run: their values by upgrade level, how long they last on the 1 s tick
// (paused seconds not counted), light-speed's phases and time scale, and what they do to each
// other.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

struct PowerUps : ::testing::Test {
    GameHarness game;
    void SetUp() override { ASSERT_TRUE(game.StartRunOnClearCourse()); }
    SessionManager& s() { return game.ses(); }
    GameManager& gm() { return game.gm(); }
    double Now() { return game.scene().clock().time; }
    float TimeScale() { return game.scene().clock().timeScale; }
    bool BackdropShown() { return s().superspeedBackground->activeSelf(); }
    // Game seconds from now until `on` turns false, pausing the game for `pause` seconds
    // after 2.5 s.
    double SecondsUntilOff(const std::function<bool()>& on, double pause = 0) {
        const double start = Now();
        if (pause > 0) {
            game.StepSeconds(2.5);
            gm().SetGamePaused(true);
            game.StepSeconds(pause);
            gm().SetGamePaused(false);
        }
        EXPECT_TRUE(game.run().StepUntil([&] { return !on(); }, 60));
        return Now() - start;
    }
};

TEST_F(PowerUps, DerivedValuesFollowTheirOwnLevels) {
    s().initialDoubleDuration = 8;
    s().initialShieldDuration = 6;
    s().initialMagnetDuration = 5;
    s().initialSuperspeedDuration = 4;
    s().initialSuperspeedTimeScale = 2;
    s().initialmagnetPower = 3;
    s().initialRareWapplesChance = 1;
    struct Case {
        int32_t level;
        float doubler, shield, reach, ssDuration, ssScale, rare;
    };
    const Case cases[] = {
        {0, 8, 6, 3, 4, 2, 0},
        {1, 8, 6, 3, 4, 2, 10},
        {2, 10, 7.5f, 3.8f, 5.6f, 2.8f, 20},
        {3, 12, 9, 4.6f, 8, 4, 30},
        {4, 16, 12, 5.4f, 12, 7, 40},
        {5, 24, 18, 6.2f, 22, 11, 50},
    };
    for (const Case& c : cases) {
        s().doubleLevel = s().shieldLevel = s().magnetLevel = s().superspeedLevel =
            s().rareWapplesLevel = c.level;
        s().SetPowerUps();
        EXPECT_FLOAT_EQ(s().doubleDuration, c.doubler) << c.level;
        EXPECT_FLOAT_EQ(s().shieldDuration, c.shield) << c.level;
        EXPECT_FLOAT_EQ(s().magnetDuration, 5) << c.level;
        EXPECT_NEAR(s().magnetMaxDistance, c.reach, 1e-5) << c.level;
        EXPECT_NEAR(s().superspeedDuration, c.ssDuration, 1e-5) << c.level;
        EXPECT_NEAR(s().superspeedTimeScale, c.ssScale, 1e-5) << c.level;
        EXPECT_FLOAT_EQ(s().rareWapplesChance, c.rare) << c.level;
    }
    // Each column reads its own power-up's level.
    s().doubleLevel = 5;
    s().shieldLevel = 0;
    s().magnetLevel = 2;
    s().SetPowerUps();
    EXPECT_FLOAT_EQ(s().doubleDuration, 24);
    EXPECT_FLOAT_EQ(s().shieldDuration, 6);
    EXPECT_NEAR(s().magnetMaxDistance, 3.8f, 1e-5);
}

TEST_F(PowerUps, APowerUpEndsAtTickDurationPlusOneAndPausedSecondsDoNotCount) {
    struct Case {
        const char* what;
        int32_t level;
        float initial;
        double pause, lasts;
    };
    const Case cases[] = {
        {"doubler", 3, 8, 0, 13},  // 12 counted seconds
        {"doubler", 5, 8, 0, 25},  // 24 counted seconds
        {"doubler", 2, 7, 0, 10},  // 8.75 counts as 9
        {"magnet", 0, 5, 0, 6},    // off at the sixth tick
        {"magnet", 0, 5, 10, 16},  // a 10 s pause delays it by 10 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.what << " level " << c.level << " pause " << c.pause);
        double lasted = 0;
        if (c.what[0] == 'd') {
            s().initialDoubleDuration = c.initial;
            s().doubleLevel = c.level;
            s().SetPowerUps();
            s().DoubleMultiplier(true, 2);
            lasted = SecondsUntilOff([&] { return s().doubleState; }, c.pause);
            EXPECT_EQ(s().doubleDurationCounter, 0);
        } else {
            s().initialMagnetDuration = c.initial;
            s().SetPowerUps();
            s().MagnetOn(true);
            lasted = SecondsUntilOff([&] { return s().magnetState; }, c.pause);
            EXPECT_EQ(s().magnetDurationCounter, 0);
            EXPECT_FALSE(s().IsInvoking("UndoMagnet"));
        }
        EXPECT_NEAR(lasted, c.lasts, 0.05);
    }
}

TEST_F(PowerUps, DoublerDoublesTheLevelsPointsAndHalvesThemBack) {
    s().gameMultiplier = 9;
    s().sessionMultiplier = 9;
    s().initialDoubleDuration = 2;
    s().SetPowerUps();
    s().DoubleMultiplier(true, 2);
    EXPECT_EQ(s().sessionMultiplier, 18);
    EXPECT_EQ(s().multiplierText->text, "18");
    SecondsUntilOff([&] { return s().doubleState; });
    EXPECT_EQ(s().sessionMultiplier, 9);
    EXPECT_EQ(s().multiplierText->text, "9");
}

TEST_F(PowerUps, LightSpeedStartsRunsFullAndWindsDownHarmlessly) {
    s().initialSuperspeedDuration = 4;
    s().initialSuperspeedTimeScale = 2;
    s().superspeedDelay = 1;
    s().superspeedLevel = 0;
    s().SetPowerUps();
    s().MagnetOn(true);
    const double start = Now();
    s().SuperSpeedModeOn(true);
    // Light-speed ends an ordinary magnet, with its sound, and pulls pickups itself.
    EXPECT_TRUE(game.audio().powerupOff->isPlaying());
    EXPECT_FALSE(s().IsInvoking("UndoMagnet"));
    EXPECT_TRUE(s().superspeedState);
    EXPECT_TRUE(s().magnetState);

    // Starting: normal speed for the delay.
    game.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(BackdropShown());
    // Full speed with the backdrop.
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(TimeScale(), 2);
    EXPECT_TRUE(BackdropShown());

    // Four counted seconds: over at the fifth tick, five game seconds after the start.
    ASSERT_TRUE(game.run().StepUntil([&] { return !s().magnetState; }, 10));
    EXPECT_NEAR(Now() - start, 5, 0.05);
    // Winding down: normal speed, nothing pulled, still harmless.
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_TRUE(s().superspeedState);
    EXPECT_TRUE(s().IsSuperSpeedWindingDown());
    game.StepSeconds(0.45);
    EXPECT_TRUE(s().superspeedState);
    game.StepSeconds(0.1);
    EXPECT_FALSE(s().superspeedState);
    EXPECT_FALSE(BackdropShown());
}

TEST_F(PowerUps, LightSpeedStartedDuringTheWindDownLeavesNormalSpeedAfterItsEnd) {
    s().initialSuperspeedDuration = 3;
    s().initialSuperspeedTimeScale = 2;
    s().superspeedDelay = 2;
    s().SetPowerUps();
    s().SuperSpeedModeOn(true);
    ASSERT_TRUE(game.run().StepUntil([&] { return s().IsSuperSpeedWindingDown(); }, 10));

    // The developer key starts a second one half-way through the wind-down.
    game.StepSeconds(0.5);
    game.Press(Key::S);
    game.StepFrames(1);
    ASSERT_TRUE(s().superspeedState);
    ASSERT_FALSE(s().IsSuperSpeedWindingDown());
    // The old wind-down would have ended here; the new light-speed goes on at full speed.
    game.StepSeconds(2.5);
    EXPECT_TRUE(s().superspeedState);
    EXPECT_FLOAT_EQ(TimeScale(), 2);

    ASSERT_TRUE(game.run().StepUntil([&] { return !s().superspeedState; }, 20));
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    game.StepSeconds(3);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(PowerUps, ResumingKeepsNormalSpeedUnlessLightSpeedWasAtFullSpeed) {
    s().initialSuperspeedDuration = 6;
    s().initialSuperspeedTimeScale = 3;
    s().superspeedDelay = 2;
    s().SetPowerUps();
    auto pauseAndResume = [&] {
        ASSERT_TRUE(game.Click(paths::Pause));
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        ASSERT_TRUE(game.Click(paths::Resume));
        ASSERT_TRUE(game.run().StepUntil([&] { return !gm().IsGamePaused(); }, 5));
    };

    // Paused while it starts: the start comes during the pause, full speed with the resume.
    s().SuperSpeedModeOn(true);
    pauseAndResume();
    EXPECT_FLOAT_EQ(TimeScale(), 3);

    // Paused during the wind-down: normal speed after the resume, and it stays so.
    ASSERT_TRUE(game.run().StepUntil([&] { return s().IsSuperSpeedWindingDown(); }, 20));
    pauseAndResume();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    ASSERT_TRUE(game.run().StepUntil([&] { return !s().superspeedState; }, 5));
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

}  // namespace

namespace {

// The HUD's row of power-ups: each one that is on shows, side by side from the left, with the
// seconds it has left and a bar that drains, standing still while the game is paused.
TEST_F(PowerUps, TheHudShowsEachActivePowerUpWithTheTimeItHasLeft) {
    constexpr const char* kRow = "Canvas/PowerUps";
    auto slot = [&](const char* name) { return std::string(kRow) + "/" + name; };
    auto bar = [&](const char* name) {
        return game.scene()
            .FindByPath(slot(name) + "/Track/Bar")
            ->GetComponent<Image>()
            ->fillAmount;
    };
    auto x = [&](const char* name) {
        return game.scene()
            .FindByPath(slot(name))
            ->GetComponent<RectTransform>()
            ->anchoredPosition()
            .y;
    };
    for (const char* name : {"Shield", "Magnet", "Doubler", "LightSpeed"})
        EXPECT_FALSE(game.Shown(slot(name))) << name;

    s().MagnetOn(true);
    game.StepFrames(2);
    ASSERT_TRUE(game.Shown(slot("Magnet")));
    EXPECT_FALSE(game.Shown(slot("Shield")));
    EXPECT_EQ(game.Label(slot("Magnet") + "/Seconds"),
              std::to_string(static_cast<int>(s().magnetDuration)) + "s");
    const float full = bar("Magnet");
    EXPECT_NEAR(full, 1.0f, 0.05f);

    game.StepSeconds(1.5);
    EXPECT_LT(bar("Magnet"), full) << "it drains as the time runs";
    const float before = bar("Magnet");
    gm().SetGamePaused(true);
    game.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar("Magnet"), before) << "and stands still while paused";
    gm().SetGamePaused(false);

    // A second power-up takes the next place; the first keeps the first.
    s().DoubleMultiplier(true, 2);
    game.StepFrames(2);
    ASSERT_TRUE(game.Shown(slot("Doubler")));
    EXPECT_GT(x("Magnet"), x("Doubler")) << "under it";

    ASSERT_TRUE(game.run().StepUntil([&] { return !s().magnetState; }, 60));
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(slot("Magnet")));
    EXPECT_EQ(x("Doubler"), 0.0f) << "the doubler moves up to the first place";
}

}  // namespace
