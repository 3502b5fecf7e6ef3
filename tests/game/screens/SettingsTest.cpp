// The settings window as a player meets it: the volumes on the mixer as the sliders move, the
// game mode locked below level 15, the control mode that really steers, and what is saved when
// the window is left.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SettingsController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Drives the settings window through its own widgets and checks the effect in the session, on the
// mixer and on the wafer. The fixture holds one game, and Open takes it from a finished tutorial
// to the open window; tests that need several launches or a run build a harness of their own. A
// level or mode written straight into the session counts when the window opens, and a later change
// of level needs CheckExtremeUnlock.
constexpr const char* kTile = "Canvas/BottomBar/Bar/SettingsButton";
constexpr const char* kPanel = "Canvas/Windows/SettingsWindow/Panel/";

std::string At(const std::string& part) {
    return kPanel + part;
}

struct Settings : ::testing::Test {
    GameHarness game;
    SessionManager& s() { return game.ses(); }
    SettingsController& sc() { return *game.scene().Find<SettingsController>(true); }
    // The ASSERTs return from Open alone: after a failure here the calling test still goes on.
    void Open() {
        game.CompleteTutorial();
        game.Settle();
        ASSERT_TRUE(game.Click(kTile));
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(paths::SettingsWindow));
    }
    float Mixer(const char* parameter) {
        // NaN equals nothing, so a parameter that GetFloat leaves unwritten fails the comparison
        // in the test.
        float db = NAN;
        game.audio().mixer->GetFloat(parameter, db);
        return db;
    }
    Vec2 Where(const std::string& part) {
        return game.scene().FindByPath(At(part))->GetComponent<RectTransform>()->anchoredPosition();
    }
};

TEST_F(Settings, ExtremeWaitsForLevelFifteen) {
    struct Case {
        int32_t level;
        bool unlocked;
    };
    // Level 14 is the last locked one and 15 the first unlocked.
    for (const Case c : {Case{14, false}, Case{15, true}}) {
        SCOPED_TRACE(c.level);
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        // Set before the press below, because the lock is worked out as the window opens.
        g.ses().gameMultiplier = c.level;
        ASSERT_TRUE(g.Click(kTile));
        g.StepFrames(1);
        auto* button = g.scene().FindByPath(At("GameMode"))->GetComponent<Button>();
        EXPECT_EQ(button->interactable, c.unlocked);
        EXPECT_FLOAT_EQ(button->GetComponent<Image>()->color.a, c.unlocked ? 1.0f : 0.5f);
        EXPECT_EQ(g.Shown(At("ExtremeInfo")), !c.unlocked);
        // The press is made on a locked button too, and Click still has to return true; the mode
        // is what must stay at 1.
        ASSERT_TRUE(g.Click(At("GameMode")));
        EXPECT_EQ(g.ses().gameMode, c.unlocked ? 2.0f : 1.0f);
        EXPECT_EQ(g.Label(At("GameModeText")), c.unlocked ? "EXTREME" : "REGULAR");
    }
}

TEST_F(Settings, AGameModeNeverSetShowsRegularAndIsStoredAsRegular) {
    game.CompleteTutorial();
    game.Settle();
    // 0 is neither of the two modes; opening the window has to turn it into 1, with no press on
    // the mode button.
    s().gameMode = 0.0f;
    ASSERT_TRUE(game.Click(kTile));
    game.StepFrames(1);
    EXPECT_EQ(game.Label(At("GameModeText")), "REGULAR");
    EXPECT_EQ(s().gameMode, 1.0f);
}

TEST_F(Settings, EachPressTogglesAModeAndTheMarkerSitsOnItsChoice) {
    Open();
    s().gameMultiplier = 20;
    // The level rose after the window had opened, so the lock has to be worked out again before
    // the press can switch to EXTREME.
    sc().CheckExtremeUnlock();
    const Vec2 left = Where("GameMode/LeftPosition"), right = Where("GameMode/RightPosition");
    EXPECT_EQ(Where("GameMode/Indicator"), left);
    ASSERT_TRUE(game.Click(At("GameMode")));
    EXPECT_EQ(Where("GameMode/Indicator"), right);
    ASSERT_TRUE(game.Click(At("GameMode")));
    EXPECT_EQ(Where("GameMode/Indicator"), left);
    EXPECT_EQ(s().gameMode, 1.0f);

    EXPECT_EQ(game.Label(At("ControlModeText")), "SWIPE");
    ASSERT_TRUE(game.Click(At("ControlMode")));
    EXPECT_EQ(game.Label(At("ControlModeText")), "TAP");
    EXPECT_EQ(Where("ControlMode/Indicator"), Where("ControlMode/RightPosition"));
    EXPECT_EQ(s().controlMode, 1.0f);
}

TEST_F(Settings, TheSlidersActOnTheMixerAsTheyMoveAndNeverReachSilenceOfNothing) {
    Open();
    // Full volume: 0 dB of music, +2 dB of effects.
    s().backgroundMusicVolume = s().sfxVolume = 1.0f;
    sc().musicSlider->SetValue(1.0f);
    sc().sfxSlider->SetValue(1.0f);
    EXPECT_FLOAT_EQ(Mixer("musicVol"), 0.0f);
    EXPECT_FLOAT_EQ(Mixer("sfxVol"), 2.0f);
    // A press on the slider's left end: the lowest value, above 0, at once on the mixer.
    Vec2 centre;
    GameObject* music = game.scene().FindByPath(At("Music"));
    ASSERT_TRUE(game.run().WidgetCenter(music, centre));
    // The harness's screen is the canvas's own 1080 x 1920: a canvas unit is a pixel.
    const float halfWidth = music->GetComponent<RectTransform>()->RectSize().x / 2;
    // Pressed on the bar and dragged past its left end.
    game.run().Swipe(centre, {centre.x - halfWidth - 100, centre.y}, 4);
    // The drag ends 100 units beyond the bar, and the value stops at the minimum instead of 0,
    // where the logarithm has no value.
    EXPECT_FLOAT_EQ(s().backgroundMusicVolume, SettingsController::kMinimumVolume);
    EXPECT_GT(s().backgroundMusicVolume, 0.0f);
    EXPECT_NEAR(Mixer("musicVol"), 20 * std::log(SettingsController::kMinimumVolume), 1e-3);
    // One tap moves the slider to the pressed spot: about half volume, which is close to 20 *
    // -0.693 = -13.86 dB.
    game.run().Tap(centre);
    EXPECT_NEAR(s().backgroundMusicVolume, 0.5f, 0.01f);
    EXPECT_NEAR(Mixer("musicVol"), 20 * std::log(s().backgroundMusicVolume), 1e-3);
    EXPECT_FLOAT_EQ(Mixer("sfxVol"), 2.0f);  // the other slider's untouched
}

TEST_F(Settings, TheBackKeySavesLikeTheBackButton) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Back key" : "back button");
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        ASSERT_TRUE(g.Click(kTile));
        auto& w = *g.scene().Find<SettingsController>(true);
        ASSERT_TRUE(g.Click(At("ControlMode")));
        w.sfxSlider->SetValue(0.25f);
        if (byKey)
            g.Press(Key::Escape);
        else
            ASSERT_TRUE(g.Click(At("Back")));
        g.StepSeconds(0.4);
        EXPECT_FALSE(g.Shown(paths::SettingsWindow));
        // g is still running when the second game reads its folder, so the record has to be
        // written out first.
        g.FlushSaves();
        GameHarness again({.dataFolder = g.dataFolder()});
        again.Settle();
        // One press took the mode from SWIPE to TAP, stored as 1.
        EXPECT_EQ(again.ses().controlMode, 1.0f);
        EXPECT_FLOAT_EQ(again.ses().sfxVolume, 0.25f);
    }
}

TEST(SettingsControls, TapChosenFromThePauseWindowSteersByTappingASideOfTheScreen) {
    // A player's build: no developer's buttons on the screen to catch the taps.
    GameHarness game({.developerAids = false});
    ASSERT_TRUE(game.StartRunOnClearCourse());
    game.StepSeconds(1);
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseSettings));
    ASSERT_TRUE(game.Click(At("ControlMode")));
    // Escape leaves the settings for the pause window, where Resume is pressed next.
    game.Press(Key::Escape);
    game.StepSeconds(0.4);
    ASSERT_TRUE(game.Click(paths::Resume));
    game.StepSeconds(4);
    auto* wafer = game.gm().wafer->GetComponent<WaferBehaviour>();
    // Lane 2 is the centre, so there is a lane on either side for the taps.
    ASSERT_EQ(wafer->currentPos, 2);
    // A tap on the right half of the 1080-wide screen, away from every widget, then the left.
    ASSERT_EQ(game.ses().controlMode, 1.0f);
    // A widget under the finger would take the tap. Half of 1080 is 540, so x = 860 steers right
    // to lane 3 and x = 220 steers left, back to lane 2.
    ASSERT_EQ(game.scene().ui().RaycastTop({860, 860}), nullptr);
    game.run().Tap({860, 860});
    game.StepSeconds(1);
    EXPECT_EQ(wafer->currentPos, 3);
    game.run().Tap({220, 860});
    game.StepSeconds(1);
    EXPECT_EQ(wafer->currentPos, 2);
}

}  // namespace
