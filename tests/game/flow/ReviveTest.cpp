// The end of a run: the revive prompt with its draining bar and doubling price, the revive
// countdown, the video path while no video can be shown, the decline into the quests window or
// the result window, and the no-choco window's ways to a choco.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

struct Revival : ::testing::Test {
    GameHarness game;
    void SetUp() override { ASSERT_TRUE(game.StartRunOnClearCourse()); }
    GameManager& gm() { return game.gm(); }
    SessionManager& s() { return game.ses(); }
    float Bar() { return gm().reviveSlider->value(); }
    // The prompt as the last lost life opens it.
    void Prompt() {
        gm().PromptRevive();
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(paths::Revive));
    }
    void FinishCountdown() {
        ASSERT_TRUE(game.run().StepUntil([&] { return !gm().isReviving; }, 5));
    }
};

TEST_F(Revival, PriceDoublesWithEachPromptOfARunAndStartsOverAfterARestart) {
    s().cupcake = 3;
    Prompt();
    EXPECT_EQ(game.Label(paths::ReviveCost), "1");
    ASSERT_TRUE(game.Click(paths::ReviveCupcake));
    EXPECT_EQ(s().cupcake, 2);
    FinishCountdown();

    Prompt();
    EXPECT_EQ(game.Label(paths::ReviveCost), "2");
    ASSERT_TRUE(game.Click(paths::ReviveCupcake));
    EXPECT_EQ(s().cupcake, 0);
    FinishCountdown();

    // The third costs 4: three cupcakes are refused, nothing is spent, the offer goes on.
    s().cupcake = 3;
    Prompt();
    EXPECT_EQ(game.Label(paths::ReviveCost), "4");
    ASSERT_TRUE(game.Click(paths::ReviveCupcake));
    EXPECT_EQ(s().cupcake, 3);
    EXPECT_TRUE(game.Shown(paths::ReviveBroke));
    EXPECT_TRUE(gm().isReviving);
    EXPECT_TRUE(game.Shown(paths::Revive));
    game.StepSeconds(2);
    EXPECT_FALSE(game.Shown(paths::ReviveBroke));  // the note fades by itself

    // Declined, then a new run: the price is 1 again.
    game.Press(Key::Escape);
    game.StepFrames(1);
    ASSERT_TRUE(game.CloseQuests());
    ASSERT_TRUE(game.Click(paths::ResultRestart));
    ASSERT_TRUE(game.run().StepUntil([&] { return !gm().isGameRestarting; }, 5));
    Prompt();
    EXPECT_EQ(game.Label(paths::ReviveCost), "1");
}

TEST_F(Revival, ARevivePutsTheWaferBackAfterTheCountdownWithALightSpeedBurst) {
    s().cupcake = 1;
    game.StepSeconds(1);
    const int32_t score = s().currentScore;
    ASSERT_GT(score, 0);
    Prompt();
    ASSERT_TRUE(game.Click(paths::ReviveCupcake));
    EXPECT_FALSE(game.Shown(paths::Revive));
    EXPECT_EQ(game.Label(paths::CountdownText), "GRAVITY RESUMES IN\n3");
    EXPECT_TRUE(gm().isGamePaused);
    FinishCountdown();
    EXPECT_FALSE(gm().isGamePaused);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_TRUE(s().superspeedState);
    EXPECT_GE(s().currentScore, score);  // the run goes on with its score
    // The Back key during a paid countdown does not end the run.
    s().cupcake = 2;
    Prompt();
    ASSERT_TRUE(game.Click(paths::ReviveCupcake));
    game.Press(Key::Escape);
    FinishCountdown();
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_FALSE(gm().isGamePaused);
}

TEST_F(Revival, AnOfferThatRunsOutLeadsToTheQuestsBelowTheTopLevelAndStraightToTheResultAtIt) {
    for (int32_t level : {29, 30}) {
        SCOPED_TRACE(level);
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        g.ses().gameMultiplier = level;
        g.ses().sessionMultiplier = level;
        ASSERT_TRUE(g.StartRun());
        g.ClearCourse();
        g.ses().DoubleMultiplier(true, 2);
        g.gm().PromptRevive();
        g.StepSeconds(2.5);
        EXPECT_NEAR(g.gm().reviveSlider->value(), 0.5f, 0.02f);  // drains over 5 s
        EXPECT_TRUE(g.gm().isReviving);
        g.StepSeconds(2.6);
        EXPECT_FALSE(g.gm().isReviving);
        EXPECT_TRUE(g.gm().isGameOver);
        EXPECT_FALSE(g.ses().doubleState);  // the doubler ends with the run
        EXPECT_EQ(g.ses().sessionMultiplier, level);
        EXPECT_EQ(g.Shown(paths::Quests), level < 30);
        EXPECT_EQ(g.Shown(paths::Result), level == 30);
        if (level < 30) {
            ASSERT_TRUE(g.CloseQuests());
            EXPECT_TRUE(g.Shown(paths::Result));
        }
    }
}

TEST_F(Revival, AFailedVideoHoldsTheTimerFullAndItsOkRunsOneTimerOnly) {
    Prompt();
    game.StepSeconds(2);
    ASSERT_TRUE(game.Click(paths::ReviveVideo));
    EXPECT_TRUE(game.Shown(paths::ReviveAdFail));
    EXPECT_EQ(game.Label(paths::ReviveAdFailText), "Video unavailable!\nYou might be offline");
    game.StepSeconds(8);  // the offer waits while the note is open
    EXPECT_TRUE(gm().isReviving);
    EXPECT_FLOAT_EQ(Bar(), 1);

    // Twice more through the note: still one timer, so the bar takes the full 5 s.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.Click(paths::ReviveAdFailOK));
        game.StepFrames(1);
        if (i == 0) {
            ASSERT_TRUE(game.Click(paths::ReviveVideo));
        }
    }
    EXPECT_FALSE(game.Shown(paths::ReviveAdFail));
    game.StepSeconds(2.5);
    EXPECT_NEAR(Bar(), 0.5f, 0.02f);
    // A failure reported while the timer runs (no request stopped it first): its OK still
    // leaves one timer, and the bar keeps its pace.
    gm().ReviveWithAdFail();
    ASSERT_TRUE(game.Click(paths::ReviveAdFailOK));
    game.StepSeconds(1);
    EXPECT_NEAR(Bar(), 0.3f, 0.02f);
    game.StepSeconds(1.6);
    EXPECT_TRUE(gm().isGameOver);
}

TEST_F(Revival, AtMostFourVideoRevivesARun) {
    auto videoButton = [&] { return gm().reviveAdButton->GetComponent<Button>()->interactable; };
    for (int32_t watched = 0; watched < 4; ++watched) {
        Prompt();
        EXPECT_TRUE(videoButton()) << watched;
        gm().Revive(true);  // as a watched video does
        FinishCountdown();
    }
    EXPECT_EQ(s().reviveAd, 4);
    Prompt();
    EXPECT_FALSE(videoButton());
    // A video reward arriving after the decline revives nothing.
    game.Press(Key::Escape);
    game.StepFrames(1);
    gm().Revive(true);
    EXPECT_TRUE(gm().isGameOver);
    EXPECT_FALSE(game.Shown(paths::Countdown));
}

// The no-choco window, as Play opens it without a choco.
struct NoChocoScreen {
    GameHarness game;
    void Open(int32_t choco, int32_t cupcake) {
        game.CompleteTutorial();
        game.Settle();
        game.StepSeconds(0.4);
        game.ses().choco = 0;
        ASSERT_TRUE(game.Click(paths::Play));
        ASSERT_TRUE(game.Shown(paths::NoChoco));
        game.ses().choco = choco;
        game.ses().cupcake = cupcake;
    }
};
struct NoChoco : ::testing::Test, NoChocoScreen {};

TEST(NoChocoWindow, WaysToAChocoAndTheirRefusals) {
    struct Case {
        const char* name;
        int32_t choco, cupcake;
        const char* button;
        int32_t chocoAfter, cupcakeAfter;
        const char* refusal;  // nullptr: no refusal note
    };
    const Case cases[] = {
        {"cupcake buys a choco", 0, 2, paths::NoChocoCupcake, 1, 1, nullptr},
        {"full bar: the cupcake is not taken", 10, 2, paths::NoChocoCupcake, 10, 2, nullptr},
        {"no cupcake", 0, 0, paths::NoChocoCupcake, 0, 0, "No Cupcakes left!\nWatch video instead"},
        {"no video", 0, 3, paths::NoChocoVideo, 0, 3, "Video unavailable!\n You might be offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoChocoScreen fresh;
        fresh.Open(c.choco, c.cupcake);
        GameHarness& g = fresh.game;
        const int32_t cached = g.ses().cachedChocoAmount;
        ASSERT_TRUE(g.Click(c.button));
        EXPECT_EQ(g.ses().choco, c.chocoAfter);
        EXPECT_EQ(g.ses().cupcake, c.cupcakeAfter);
        EXPECT_EQ(g.ses().cachedChocoAmount, cached + (c.chocoAfter - c.choco));
        if (c.chocoAfter != c.choco) {
            EXPECT_EQ(g.Label(paths::Chocos), std::to_string(c.chocoAfter) + "/10");
        }
        EXPECT_TRUE(g.Shown(paths::NoChoco));  // the window stays open
        EXPECT_EQ(g.Shown(paths::ChocoRejection), c.refusal != nullptr);
        EXPECT_EQ(g.Shown(paths::NoChocoDark), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(g.Label(paths::ChocoRejectionText), c.refusal);
            ASSERT_TRUE(g.Click(paths::ChocoRejectionOK));
            EXPECT_FALSE(g.Shown(paths::ChocoRejection));
            EXPECT_TRUE(g.Shown(paths::NoChocoDark));
        }
    }
}

TEST_F(NoChoco, BackAndTheBackKeyCloseIt) {
    Open(0, 0);
    ASSERT_TRUE(game.Click(paths::NoChocoBack));
    EXPECT_FALSE(game.Shown(paths::NoChoco));
    ASSERT_TRUE(game.Click(paths::Play));
    ASSERT_TRUE(game.Shown(paths::NoChoco));
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(paths::NoChoco));
}

TEST_F(NoChoco, AFailedChocoVideoWhileTheStoreIsOpenShowsNoNoteHere) {
    Open(0, 0);
    game.gm().storeWindow = game.scene().CreateObject("StoreStandIn")->AddComponent<Window>();
    game.gm().BuyChocoWithAdFail();
    game.gm().BuyChocoWithAdSkipped();
    EXPECT_FALSE(game.Shown(paths::ChocoRejection));
    game.gm().storeWindow = nullptr;
    game.gm().BuyChocoWithAdSkipped();
    EXPECT_EQ(game.Label(paths::ChocoRejectionText), "Video skipped!\nChoco not awarded");
}

}  // namespace
