// The window stack: windows draw in the order they were opened, only the top one dims the
// screen and takes presses, and the device Back key goes to the top window, which answers it
// itself or hands it to the window under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kLayer = "Canvas/Windows";

// The window objects on the layer, bottom first, that are shown.
std::string DrawnWindows(GameHarness& g) {
    std::string out;
    for (Transform* t : g.run().Find(kLayer)->transform()->children()) {
        GameObject* w = t->gameObject();
        // A container shows nothing of itself: only the open windows in it count.
        if (!w->activeInHierarchy() || !w->GetComponentInChildren<Window>()) continue;
        if (!out.empty()) out += " < ";
        out += w->name();
    }
    return out;
}

bool ShadeShown(GameHarness& g, const std::string& window) {
    GameObject* w = g.run().Find(std::string(kLayer) + "/" + window);
    GameObject* shade =
        w ? (w->FindChild("Shade") ? w->FindChild("Shade") : w->FindChild("DarkBackground"))
          : nullptr;
    return shade && shade->activeInHierarchy();
}

struct Stack : ::testing::Test {
    GameHarness game;
    void SetUp() override { ASSERT_TRUE(game.StartRunOnClearCourse()); }
    GameManager& gm() { return game.gm(); }
    void Back() {
        game.Press(Key::Escape);
        game.StepFrames(1);
    }
};

TEST_F(Stack, TheLatestWindowDrawsOnTopAndAloneDimsTheScreen) {
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseSettings));
    EXPECT_EQ(DrawnWindows(game), "PauseWindow < SettingsWindow");
    EXPECT_TRUE(ShadeShown(game, "SettingsWindow"));
    EXPECT_FALSE(ShadeShown(game, "PauseWindow"));  // one shade, never two
    // The pause window's buttons are under the settings window's shade.
    ASSERT_TRUE(game.Click(paths::Resume));
    EXPECT_FALSE(game.Shown(paths::Countdown));
    EXPECT_TRUE(game.Shown(paths::PauseWindow));

    // Settings closed (its panel shrinks away first): the pause window is the top again, with
    // its shade and its buttons.
    Back();
    game.StepSeconds(0.35);
    EXPECT_EQ(DrawnWindows(game), "PauseWindow");
    EXPECT_TRUE(ShadeShown(game, "PauseWindow"));
    ASSERT_TRUE(game.Click(paths::Resume));
    EXPECT_TRUE(game.Shown(paths::Countdown));
    EXPECT_EQ(gm().windows->Top(), nullptr);
}

TEST(WindowRows, EachControllerTakesItsWindowsFromTheStackByTheirRows) {
    GameHarness game;
    game.StepFrames(1);
    GameManager& gm = game.gm();
    WindowStack& stack = *gm.windows;
    const std::pair<const Ref<Window>*, const char*> fields[] = {
        {&gm.pauseWindow, rows::PauseWindow},
        {&gm.gameoverWindow, rows::ResultWindow},
        {&gm.questsWindow, rows::QuestsWindow},
        {&gm.magicWheelWindow, rows::MagicWheelWindow},
        {&gm.rejectionWindow, rows::ChocoRejection},
        {&gm.storeWindow, rows::StoreWindow},
        {&game.ses().doubleOfferRejection, rows::DoubleOfferRejection},
        {&game.ctc().loadingScreen, rows::LoadingScreen},
        {&game.ses().newWaferWindow, rows::NewWaferWindow},
        {&game.ctc().notSignedInWindow, rows::NotSignedInWindow},
    };
    for (auto [field, row] : fields) {
        SCOPED_TRACE(row);
        ASSERT_NE(stack.Get(row), nullptr);
        EXPECT_EQ(field->Get(), stack.Get(row));
        EXPECT_EQ(stack.Get(row)->gameObject()->name(), row);
    }
    // A row the screen does not have gives nothing and opens nothing.
    EXPECT_EQ(stack.Get("NoSuchWindow"), nullptr);
    EXPECT_FALSE(stack.Open("NoSuchWindow"));
    // Opened by its row, the window is the one its field names.
    ASSERT_TRUE(stack.Open(rows::MagicWheelWindow));
    EXPECT_EQ(stack.Top(), gm.magicWheelWindow.Get());
    EXPECT_TRUE(stack.Close(rows::MagicWheelWindow));
}

TEST(WindowRows, TheDailyRewardsLadderIsTheWindowInsideItsContainer) {
    GameHarness::Options o;
    o.keepDailyReward = true;
    GameHarness game(o);
    game.CompleteTutorial();
    game.Settle();
    GameManager& gm = game.gm();
    Window* ladder = gm.windows->Get(rows::DailyRewardWindow);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->transform()->parent()->gameObject(), gm.dailyRewardWindow.Get());
    EXPECT_TRUE(ladder->IsOpen());
    EXPECT_EQ(gm.windows->Top(), ladder);
    EXPECT_TRUE(ladder->shade) << "it dims the menu";
    // The Back key answers as its button does: offline, it only closes.
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(ladder->IsOpen());
    EXPECT_TRUE(game.StartRun());
}

TEST_F(Stack, AWindowShownByActivatingItsObjectJoinsTheStack) {
    // The session shows its note by activating it, as the older parts of the game do.
    ASSERT_TRUE(game.Click(paths::Pause));
    game.ses().DoubleOfferFailed();
    EXPECT_EQ(DrawnWindows(game), "PauseWindow < DoubleOfferRejection");
    EXPECT_EQ(gm().windows->Top()->gameObject()->name(), "DoubleOfferRejection");
    ASSERT_TRUE(game.Click(paths::DoubleOfferConfirm));
    EXPECT_EQ(gm().windows->Top(), gm().pauseWindow.Get());
}

// What the Back key does, by what is on screen. Each case starts in a run on a clear course.
TEST(StackBack, TheTopWindowAnswersTheBackKey) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> reach;
        std::function<void(GameHarness&)> check;
    };
    auto toPause = [](GameHarness& g) { ASSERT_TRUE(g.Click(paths::Pause)); };
    const Case cases[] = {
        {"running: pauses", [](GameHarness&) {},
         [](GameHarness& g) {
             EXPECT_TRUE(g.gm().isGamePaused);
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
         }},
        {"pause window: stays paused", toPause,
         [](GameHarness& g) {
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
             EXPECT_FALSE(g.Shown(paths::Countdown));
         }},
        {"settings over the pause window: closes the settings",
         [&](GameHarness& g) {
             toPause(g);
             ASSERT_TRUE(g.Click(paths::PauseSettings));
         },
         [](GameHarness& g) {
             g.StepSeconds(0.35);  // the window's closing clip
             EXPECT_FALSE(g.Shown(paths::SettingsWindow));
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
         }},
        {"no-choco window over the pause window: closes it",
         [&](GameHarness& g) {
             toPause(g);
             g.ses().choco = 0;
             ASSERT_TRUE(g.Click(paths::PauseRestart));
             ASSERT_TRUE(g.Shown(paths::NoChoco));
         },
         [](GameHarness& g) {
             EXPECT_FALSE(g.Shown(paths::NoChoco));
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
         }},
        {"refusal note over the no-choco window: closes the note only",
         [&](GameHarness& g) {
             toPause(g);
             g.ses().choco = 0;
             g.ses().cupcake = 0;
             ASSERT_TRUE(g.Click(paths::PauseRestart));
             ASSERT_TRUE(g.Click(paths::NoChocoCupcake));
             ASSERT_TRUE(g.Shown(paths::ChocoRejection));
         },
         [](GameHarness& g) {
             EXPECT_FALSE(g.Shown(paths::ChocoRejection));
             EXPECT_TRUE(g.Shown(paths::NoChoco));
             EXPECT_TRUE(g.Shown(paths::NoChocoDark));
             // The next press goes back from the window itself.
             g.Press(Key::Escape);
             g.StepFrames(1);
             EXPECT_FALSE(g.Shown(paths::NoChoco));
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
         }},
        {"confirmation of the pause menu: answers no, back to the pause window",
         [&](GameHarness& g) {
             toPause(g);
             ASSERT_TRUE(g.Click(paths::PauseMainMenu));
             ASSERT_TRUE(g.Shown(paths::Confirmation));
         },
         [](GameHarness& g) {
             EXPECT_FALSE(g.Shown(paths::Confirmation));
             EXPECT_TRUE(g.Shown(paths::PauseWindow));
             EXPECT_TRUE(g.gm().isGamePaused);
             EXPECT_TRUE(g.gm().openingsCleared);
         }},
        {"failed-video note over the revive prompt: back to the prompt, its time full again",
         [](GameHarness& g) {
             g.gm().PromptRevive();
             g.StepFrames(1);
             ASSERT_TRUE(g.Click(paths::ReviveVideo));
             ASSERT_TRUE(g.Shown(paths::ReviveAdFail));
         },
         [](GameHarness& g) {
             EXPECT_FALSE(g.Shown(paths::ReviveAdFail));
             EXPECT_TRUE(g.Shown(paths::Revive));
             EXPECT_TRUE(g.gm().isReviving);
             EXPECT_FALSE(g.gm().isGameOver);
             g.StepSeconds(0.5);  // the prompt's timer runs again
             EXPECT_LT(g.gm().reviveTimer, g.gm().initialreviveTimer);
             EXPECT_TRUE(g.Shown(paths::Revive));
         }},
        {"quests after a run, once evaluated: on to the result",
         [](GameHarness& g) {
             g.gm().PromptRevive();
             g.StepFrames(1);
             g.gm().CancelRevival();
             ASSERT_TRUE(g.run().StepUntil([&] { return g.Shown(paths::QuestsContinue); }, 20));
         },
         [](GameHarness& g) {
             EXPECT_FALSE(g.Shown(paths::Quests));
             EXPECT_TRUE(g.Shown(paths::Result));
         }},
        {"note over the result window: closes the note only",
         [](GameHarness& g) {
             g.gm().PromptRevive();
             g.StepFrames(1);
             g.gm().CancelRevival();
             ASSERT_TRUE(g.CloseQuests());
             g.ses().DoubleOfferFailed();  // as a video that failed reports it
             ASSERT_TRUE(g.Shown(paths::DoubleOfferRejection));
         },
         [](GameHarness& g) {
             g.StepFrames(1);
             EXPECT_FALSE(g.Shown(paths::DoubleOfferRejection));
             EXPECT_TRUE(g.Shown(paths::Result));
             EXPECT_TRUE(g.gm().openingsCleared);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        ASSERT_TRUE(g.StartRunOnClearCourse());
        c.reach(g);
        g.Press(Key::Escape);
        g.StepFrames(1);
        c.check(g);
    }
}

// The pairs of the title: the Back key closes the top window and leaves the one under it.
TEST(StackBack, OnTheTitleTheTopOfEveryPairCloses) {
    constexpr const char* kUpgrades = "Canvas/Windows/UpgradesWindow";
    constexpr const char* kUpgradesButton = "Canvas/BottomBar/Bar/UpgradesButton";
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> reach;
        const char* top;
        const char* under;
    };
    auto noChoco = [](GameHarness& g) {
        g.ses().choco = 0;
        ASSERT_TRUE(g.Click(paths::Play));
        ASSERT_TRUE(g.Shown(paths::NoChoco));
    };
    auto upgrades = [=](GameHarness& g) {
        ASSERT_TRUE(g.Click(kUpgradesButton));
        g.StepFrames(1);
    };
    const Case cases[] = {
        {"refused video over the no-choco window",
         [&](GameHarness& g) {
             noChoco(g);
             ASSERT_TRUE(g.Click(paths::NoChocoVideo));  // offline: the video is refused
         },
         paths::ChocoRejection, paths::NoChoco},
        {"no cupcake over the no-choco window",
         [&](GameHarness& g) {
             g.ses().cupcake = 0;
             noChoco(g);
             ASSERT_TRUE(g.Click(paths::NoChocoCupcake));
         },
         paths::ChocoRejection, paths::NoChoco},
        {"upgrade confirmation over the upgrades window",
         [&](GameHarness& g) {
             g.ses().totalWapples = 1000000;
             upgrades(g);
             ASSERT_TRUE(g.Click(std::string(kUpgrades) + "/Panel/Shield/Buy"));
         },
         "Canvas/Windows/UpgradeConfirmation", kUpgrades},
        {"upgrade refusal over the upgrades window",
         [&](GameHarness& g) {
             g.ses().totalWapples = 0;
             upgrades(g);
             ASSERT_TRUE(g.Click(std::string(kUpgrades) + "/Panel/Shield/Buy"));
         },
         "Canvas/Windows/UpgradeRejection", kUpgrades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        // The launch's daily reward is a window of the stack too: it goes first.
        g.Press(Key::Escape);
        g.StepSeconds(0.5);
        c.reach(g);
        ASSERT_TRUE(g.Shown(c.top));
        ASSERT_TRUE(g.Shown(c.under));
        g.Press(Key::Escape);
        g.StepSeconds(0.5);
        EXPECT_FALSE(g.Shown(c.top));
        EXPECT_TRUE(g.Shown(c.under));
        // Once more: the window under it goes too.
        g.Press(Key::Escape);
        g.StepSeconds(0.5);
        EXPECT_FALSE(g.Shown(c.under));
        EXPECT_EQ(g.gm().windows->Top(), nullptr);
    }
}

}  // namespace

namespace {

TEST_F(Stack, AMenuWindowClosesAMomentAfterItsBackClipStarts) {
    GameObject* object =
        game.scene().CreateObject("MenuStandIn", game.run().Find(kLayer)->transform());
    auto* w = object->AddComponent<Window>();
    w->Open();
    EXPECT_EQ(gm().windows->Top(), w);
    w->CloseWithBackClip();
    game.StepSeconds(0.25);
    EXPECT_TRUE(w->IsOpen());
    game.StepSeconds(0.1);
    EXPECT_FALSE(w->IsOpen());
    EXPECT_NE(gm().windows->Top(), w);
}

}  // namespace
