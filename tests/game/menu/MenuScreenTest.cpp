// The menu's tiles and the windows they open, the about window, the press feedback of buttons and
// the title's panels on a screen whose safe area changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/screens/AboutController.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/screens/SafeArea.h"
#include "game/screens/TestScript.h"
#include "game/session/SessionManager.h"
#include "tests/game/menu/MenuPaths.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// Drives the menu of a headless game through clicks, key presses and finger moves, then reads back
// what is shown, scaled, anchored or logged. Each test that needs a game builds its own
// GameHarness and first brings it to a known state, so nothing carries over from one test to the
// next. Time moves by explicit steps, so a check on either side of a limit pins down when a window
// closes or a scale returns. The date test needs no game and compares text directly.
std::string Tile(const char* name) {
    return std::string(menu::Tiles) + name;
}

// One game serves all seven tiles in turn, so a window that stayed open would still be there when
// the next tile is clicked. The trace names the tile in any failure inside the loop.
TEST(MenuScreen, EachTileOpensItsWindowAndTheBackKeyClosesIt) {
    struct Case {
        const char* tile;
        const char* window;
    };
    const Case cases[] = {
        {"UpgradesButton", "Canvas/Windows/UpgradesWindow"},
        {"WafersButton", "Canvas/Windows/WafersWindow"},
        {"QuestsButton", "Canvas/Windows/QuestsWindow"},
        {"StoreButton", "Canvas/Windows/StoreWindow"},
        {"SocialButton", "Canvas/Windows/LeaderboardsWindow"},
        {"SettingsButton", "Canvas/Windows/SettingsWindow"},
        {"AboutButton", menu::About},
    };
    GameHarness game;
    game.CompleteTutorial();
    game.StepSeconds(1.5);  // signed in to the game service, for its scores
    game.PutDailyRewardAway();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ASSERT_TRUE(game.Click(Tile(c.tile)));
        EXPECT_TRUE(game.Shown(c.window));
        game.Press(Key::Escape);
        game.StepSeconds(0.5);
        EXPECT_FALSE(game.Shown(c.window));
        // The tutorial tests wait for this flag as the sign that a run has started. Here it must
        // stay false: the Back key closes the window and does nothing to the run behind it.
        EXPECT_FALSE(game.gm().openingsCleared);
    }
}

TEST(MenuScreen, AboutClosesAfterItsClipByButtonOrBackKeyAndDonatesOnlyWithAnAddress) {
    GameHarness game;
    game.Settle();
    // The pointer is fetched once and used through every later closing and reopening, so the test
    // relies on the controller outliving a closed window.
    auto* about = game.scene().FindByPath(menu::About)->GetComponent<AboutController>();
    // Both ways of closing go through the same checks. The window must still show after the first
    // 0.2 s stepped and be gone after 0.15 s more, so a longer "Back" clip needs new steps here.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Back key" : "back button");
        game.gm().AboutsButtonClick();
        ASSERT_TRUE(game.Shown(menu::About));
        EXPECT_EQ(game.Label(menu::AboutVersion), "version " + game.scene().application().version);
        if (byKey)
            game.Press(Key::Escape);
        else
            ASSERT_TRUE(game.Click(menu::AboutBack));
        EXPECT_EQ(about->aboutAnim->currentClipName(), "Back");
        game.StepSeconds(0.2);
        EXPECT_TRUE(game.Shown(menu::About)) << "the clip plays first";
        game.StepSeconds(0.15);
        EXPECT_FALSE(game.Shown(menu::About));
    }
    // No donation page set: the button is off. With one, it opens it.
    game.gm().AboutsButtonClick();
    game.StepFrames(1);
    EXPECT_FALSE(game.scene().FindByPath(menu::AboutDonate)->GetComponent<Button>()->interactable);
    // The address is set while the window is closed, and the next opening must pick it up. The
    // button that was off a moment ago then takes the click.
    about->Close();
    about->donationAddress = "https://donate.example/velmora";
    game.gm().AboutsButtonClick();
    ASSERT_TRUE(game.Click(menu::AboutDonate));
    // Stops the test on an empty list, since calling back() on one is undefined.
    ASSERT_FALSE(game.scene().application().openedUrls().empty());
    EXPECT_EQ(game.scene().application().openedUrls().back(), "https://donate.example/velmora");
}

TEST(ButtonFeedback, EveryButtonOfEveryWindowCarriesIt) {
    GameHarness game;
    game.Settle();
    int buttons = 0;
    for (Button* b : game.scene().FindAll<Button>(true)) {
        ++buttons;
        // A failed expectation does not end the loop, so one run names every button that lacks the
        // feedback.
        EXPECT_NE(b->GetComponent<ButtonBehaviour>(), nullptr) << b->gameObject()->name();
    }
    // Without a lower bound the loop would pass even if the search found no buttons at all.
    EXPECT_GT(buttons, 40);
}

TEST(ButtonFeedback, APressShrinksRepeatedEntriesShrinkMoreAndSizeComesBack) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    GameObject* play = game.scene().FindByPath(paths::Play);
    auto* feedback = play->GetComponent<ButtonBehaviour>();
    // Taken before any touch, as the reference for every later comparison. The feedback must have
    // stored the same scale, or it would restore to a different size.
    const Vec3 full = play->transform()->localScale;
    ASSERT_EQ(feedback->initialScale, full);
    Vec2 centre;
    ASSERT_TRUE(game.run().WidgetCenter(paths::Play, centre));
    auto& backend = game.run().backend();

    // Held down: 5 % of the width off x and y, z kept, for 3 s.
    backend.FingerDown(0, centre);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(play->transform()->localScale.x, full.x * 0.95f);
    // Both axes lose the same amount, 5 % of the x scale. From a scale of (2, 1, 1) that gives
    // (1.9, 0.9, 1), so y is not simply multiplied by 0.95.
    EXPECT_FLOAT_EQ(play->transform()->localScale.y, full.y - 0.05f * full.x);
    EXPECT_FLOAT_EQ(play->transform()->localScale.z, full.z);
    // A second entry without a leave shrinks it again, from where it is.
    feedback->OnPointerEnter();
    // The second step starts from the shrunken size: 0.95 * 0.95 leaves 0.9025 of the full x
    // scale.
    EXPECT_FLOAT_EQ(play->transform()->localScale.x, full.x * 0.95f * 0.95f);
    game.StepSeconds(2.9);
    EXPECT_LT(play->transform()->localScale.x, full.x) << "still held";
    game.StepSeconds(0.2);
    EXPECT_EQ(play->transform()->localScale, full) << "back after 3 s though still held";
    backend.FingerUp(0, centre + Vec2{2000, 0});  // slid off: no click
    game.StepFrames(1);
    // The scale was already back before the finger lifted, so the release must leave it alone.
    EXPECT_EQ(play->transform()->localScale, full);

    // Sliding off restores at once; a tap restores on release and clicks.
    backend.FingerDown(0, centre);
    game.StepFrames(1);
    backend.FingerMove(0, centre + Vec2{2000, 0});
    game.StepFrames(1);
    EXPECT_EQ(play->transform()->localScale, full);
    backend.FingerUp(0, centre + Vec2{2000, 0});
    game.StepFrames(1);
    EXPECT_FALSE(game.gm().openingsCleared);
    // Starting a run costs one choco from the stock of 10, so an untouched count is a second sign
    // that no run began.
    EXPECT_EQ(game.ses().choco, 10) << "a press slid off the button does not play";
}

// The panel holds the safe area as anchors, which are fractions of the screen, so they must be
// worked out again whenever the area or the screen size changes.
TEST(SafeAreaPanel, FollowsTheSafeAreaOnlyWhenItChanges) {
    GameHarness game;
    game.Settle();
    GameObject* menuPanel = game.scene().FindByPath("Canvas/Menu");
    auto* safe = menuPanel->GetComponent<SafeArea>();
    auto* rt = menuPanel->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin, Vec2(0, 0));
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1)) << "the whole screen is safe on the desktop";

    // Created once the panel has settled, so that the count below is about the change made next.
    LogCapture log;
    // Leaves 96 free at the low end of y and 80 at the high end: 96 + 1744 = 1840 of 1920. The
    // anchors become 96 / 1920 = 0.05 and 1840 / 1920, about 0.958.
    const Rect notch(0, 96, 1080, 1744);
    game.scene().screen().SetFixedSafeArea(notch);
    // Several frames, because a panel that applied the area on every frame would log the line more
    // than once.
    game.StepFrames(3);
    EXPECT_EQ(safe->LastSafeArea, notch);
    EXPECT_FLOAT_EQ(rt->anchorMin.y, 96.0f / 1920.0f);
    EXPECT_FLOAT_EQ(rt->anchorMax.y, 1840.0f / 1920.0f);
    EXPECT_EQ(rt->anchorMin.x, 0);
    EXPECT_EQ(rt->anchorMax.x, 1);
    EXPECT_EQ(log.Count("New safe area applied to Menu: x=0, y=96, w=1080, h=1744 on full "
                        "extents w=1080, h=1920"),
              1)
        << "applied once, not every frame";
    // The window changes size: the fixed area is cut to the new surface.
    game.scene().screen().SetSize(1080, 1800);
    game.StepFrames(1);
    // The area keeps its start at 96 and loses height: 1800 - 96 = 1704.
    EXPECT_EQ(safe->LastSafeArea, Rect(0, 96, 1080, 1704));
    game.scene().screen().SetFixedSafeArea(std::nullopt);
    game.StepFrames(1);
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1));
}

// Hour 0 reads as 12 AM, hour 12 as 12 PM and hour 13 as 1 PM, with two digits only for minutes
// and seconds. The dates count back from 1 June: 92 days reach 1 March, 93 reach 28 February
// because 2026 has no 29th, and 152 cross into 2025.
TEST(Diagnostics, DatesReadMonthDayYearWithTheHourOfTheClock) {
    struct Case {
        int64_t seconds;  // since 0001-01-01
        const char* text;
    };
    // Must be 64 bits wide: 739767 * 86400 is about 63.9 billion, far beyond a 32-bit int.
    const int64_t kDay = 86400;
    // 2026-06-01 is day 739767 of the calendar.
    const Case cases[] = {
        {0, "1/1/1 12:00:00 AM"},
        {739767 * kDay + 12 * 3600, "6/1/2026 12:00:00 PM"},
        {739767 * kDay + 13 * 3600 + 5 * 60 + 9, "6/1/2026 1:05:09 PM"},
        {(739767 - 152) * kDay + 23 * 3600 + 59 * 60 + 59, "12/31/2025 11:59:59 PM"},
        {(739767 - 92) * kDay, "3/1/2026 12:00:00 AM"},
        {(739767 - 93) * kDay, "2/28/2026 12:00:00 AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestScript::DateText(DateTime{c.seconds * TimeSpan::TicksPerSecond}), c.text);
}

}  // namespace
}  // namespace velmora::test
