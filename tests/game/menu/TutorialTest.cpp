// The tutorial's pages: Skip on the first, Back from the second, no Next on the last, and the
// last page or Skip completes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"
#include "game/screens/TutorialController.h"
#include "game/session/SessionManager.h"
#include "tests/game/menu/MenuPaths.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// Walks the tutorial by clicking its own buttons and compares what is visible after each move. The
// fixture opens it through Play on a game that has not completed it, so every test begins on page
// 0 of 7. State turns the visible page and buttons into one short string, which lets a single
// comparison cover both. Completion and the start of a run are checked apart, because reaching the
// last page does the first without the second.
std::string Panel(const char* child) {
    return std::string(menu::TutorialPanel) + child;
}

// Which page shows, with which buttons: "3 back next".
std::string State(GameHarness& g) {
    // The page number comes first, then the visible buttons in the fixed order Skip, Back, Next,
    // so expected strings must keep that order.
    std::string s;
    int shown = 0;
    for (int i = 0; i < TutorialController::kPageCount; ++i)
        if (g.Shown(Panel(("Page" + std::to_string(i)).c_str()))) {
            s += std::to_string(i);
            ++shown;
        }
    // With pages 2 and 3 both visible this gives "pages shown: 23", and with none an empty list.
    // Neither can equal an expected state, so the failure message shows what went wrong.
    if (shown != 1) return "pages shown: " + s;
    for (const char* b : {"Skip", "Back", "Next"})
        if (g.Shown(Panel(b))) s += std::string(" ") + b;
    return s;
}

class Tutorial : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs with the
    // tutorial closed.
    void SetUp() override {
        game.Settle();
        ASSERT_FALSE(game.ses().isTutorialCompleted);
        ASSERT_TRUE(game.Click(paths::Play));
        ASSERT_TRUE(game.Shown(menu::Tutorial)) << "Play before the tutorial opens it";
    }
    GameHarness game;
};

TEST_F(Tutorial, PagesTurnForwardAndBack) {
    EXPECT_EQ(State(game), "0 Skip Next");
    const char* forward[] = {"1 Back Next", "2 Back Next", "3 Back Next",
                             "4 Back Next", "5 Back Next", "6 Back"};
    // Six clicks lead from page 0 to page 6, and forward[i] describes page i + 1. Completion is
    // checked before each click, so finishing too early shows up with its page.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(game.ses().isTutorialCompleted) << "before page " << i + 1;
        ASSERT_TRUE(game.Click(Panel("Next")));
        EXPECT_EQ(State(game), forward[i]);
    }
    EXPECT_TRUE(game.ses().isTutorialCompleted) << "reaching the last page completes it";
    const char* backward[] = {"5 Back Next", "4 Back Next", "3 Back Next",
                              "2 Back Next", "1 Back Next", "0 Skip Next"};
    for (const char* s : backward) {
        ASSERT_TRUE(game.Click(Panel("Back")));
        EXPECT_EQ(State(game), s);
    }
    // The device Back key turns back a page too, and does nothing on the first.
    game.Press(Key::Escape);
    EXPECT_EQ(State(game), "0 Skip Next");
    // Two pages on, to page 2, so that one Back key press has to land on page 1 and not on the
    // first page.
    ASSERT_TRUE(game.Click(Panel("Next")));
    ASSERT_TRUE(game.Click(Panel("Next")));
    game.Press(Key::Escape);
    EXPECT_EQ(State(game), "1 Back Next");
    // The tutorial is complete by now, yet paging about in it must not start a run.
    EXPECT_FALSE(game.gm().openingsCleared);
}

TEST_F(Tutorial, ReopeningStartsAgainOnTheFirstPage) {
    ASSERT_TRUE(game.Click(Panel("Next")));
    ASSERT_TRUE(game.Click(Panel("Next")));
    // Closed on page 2, short of the last page, so the tutorial is not yet completed and Play
    // opens it again.
    game.gm().tutorialWindow->Close();
    game.StepFrames(1);
    ASSERT_TRUE(game.Click(paths::Play));
    EXPECT_EQ(State(game), "0 Skip Next");
}

TEST_F(Tutorial, SkipAndTheLastPagesPlayCompleteItAndStartTheRun) {
    ASSERT_TRUE(game.Click(Panel("Skip")));
    EXPECT_FALSE(game.Shown(menu::Tutorial));
    EXPECT_TRUE(game.ses().isTutorialCompleted);
    // A full stock is 10 and a run costs one.
    EXPECT_EQ(game.ses().choco, 9) << "the run's choco is paid at once";
    EXPECT_TRUE(game.run().StepUntil([&] { return game.gm().openingsCleared; }, 6));
}

TEST_F(Tutorial, TheLastPagesPlayButtonStartsTheRun) {
    // The last page has no Next, so its own Play button is the way on from there.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(game.Click(Panel("Next")));
    ASSERT_TRUE(game.Click(Panel("Page6/Play")));
    EXPECT_FALSE(game.Shown(menu::Tutorial));
    EXPECT_TRUE(game.run().StepUntil([&] { return game.gm().openingsCleared; }, 6));
}

}  // namespace
}  // namespace velmora::test
