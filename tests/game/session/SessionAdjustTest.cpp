// The adjust operations of the balances and stocks, their bounds and labels, and the score step.
#include <gtest/gtest.h>

#include <limits>

#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Settling lets the first-run gifts arrive, so tests that set no balance of their own start from
// 1000 wapples, 10 cupcakes and 10 chocos.
struct Session : ::testing::Test {
    GameHarness game;
    void SetUp() override { game.Settle(); }
    SessionManager& s() { return game.ses(); }
};

// The sum is held between 0 and 10: 8 + 5 gives 10, and 1 - 3 gives 0. Reaching 0 sets
// hasRunOutOfChoco at level 13 but not at level 1. An amount of 0 still applies the bounds and
// brings 12 down to 10, and adding kMax must not wrap to a negative number.
TEST_F(Session, ChocoAdjustStaysBetweenZeroAndTheMaximum) {
    struct Case {
        int32_t level, before, amount, after;
        bool runOut;
    };
    const Case cases[] = {
        {1, 8, 5, 10, false},    {1, 1, -3, 0, false},  {13, 1, -3, 0, true},
        {13, 4, -1, 3, false},   {1, 10, 0, 10, false}, {1, 12, 0, 10, false},
        {1, 5, kMax, 10, false},
    };
    for (const Case& c : cases) {
        s().gameMultiplier = c.level;
        s().hasRunOutOfChoco = false;
        s().choco = c.before;
        s().ChocoAdjust(c.amount);
        EXPECT_EQ(s().choco, c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(s().hasRunOutOfChoco, c.runOut) << c.before << " + " << c.amount;
        EXPECT_EQ(game.Label(paths::Chocos), std::to_string(c.after) + "/10");
    }
}

// Unlike the chocos, these balances have no floor at zero: 100 - 250 leaves -150 and the label
// shows it. At the top they stop at the integer limit instead of wrapping.
TEST_F(Session, CurrenciesAcceptAnyAmountAndStayInRange) {
    s().totalWapples = 100;
    s().WappleAdjust(-250);
    EXPECT_EQ(s().totalWapples, -150);
    EXPECT_EQ(game.Label(paths::Wapples), "-150");
    s().totalWapples = kMax - 10;
    s().WappleAdjust(227390);
    EXPECT_EQ(s().totalWapples, kMax);

    s().cupcake = 5;
    s().HeadstartAdjust(3);
    s().DoubleWapplesAdjust(-1);
    EXPECT_EQ(s().headstartsCount, 3);
    EXPECT_EQ(s().doubleWapplesCount, -1);
    // Takes one from the ten chocos of a new player.
    s().ReduceChoco();
    EXPECT_EQ(s().choco, 9);
}

// Only what is taken away counts as spent. At level 15 the -3 adds 3 and the following +2 takes
// nothing back, while the balance moves at every level: 10 - 3 + 2 = 9.
TEST_F(Session, CupcakesSpentCountOnlyAtLevelsFifteenAndTwentyNine) {
    for (int32_t level : {14, 15, 29, 30}) {
        s().gameMultiplier = level;
        s().cupcakeSpent = 0;
        s().cupcake = 10;
        s().CupcakeAdjust(-3);
        s().CupcakeAdjust(2);
        EXPECT_EQ(s().cupcake, 9);
        EXPECT_EQ(game.Label(paths::Cupcakes), "9");
        EXPECT_EQ(s().cupcakeSpent, level == 15 || level == 29 ? 3 : 0) << level;
    }
}

TEST_F(Session, EveryAdjustSaves) {
    s().WappleAdjust(5);
    s().CupcakeAdjust(5);
    s().ChocoAdjust(-2);
    s().HeadstartAdjust(1);
    s().DoubleWapplesAdjust(1);
    game.FlushSaves();
    GameHarness::Options o;
    // The first harness owns this temporary folder, so it has to stay alive while the second one
    // uses it.
    o.dataFolder = game.dataFolder();
    GameHarness again(o);
    // Start-up, including the load, runs with the first frame; the checks below would be too early
    // without it.
    again.StepFrames(1);
    EXPECT_EQ(again.ses().totalWapples, 1005);
    EXPECT_EQ(again.ses().cupcake, 15);
    EXPECT_EQ(again.ses().choco, 8);
    EXPECT_EQ(again.ses().headstartsCount, 1);
    EXPECT_EQ(again.ses().doubleWapplesCount, 1);
}

// Each step adds sessionMultiplier, which the doubler raises from 12 to 24, and a paused game adds
// nothing.
TEST_F(Session, ScoreStepsAddThePointsOfTheRunUnlessPaused) {
    struct Case {
        int32_t level;
        bool doubler;
        int32_t perStep;
    };
    for (Case c : {Case{1, false, 1}, Case{12, false, 12}, Case{12, true, 24}}) {
        s().gameMultiplier = c.level;
        s().sessionMultiplier = c.level;
        if (c.doubler) s().DoubleMultiplier(true, 2);
        s().currentScore = 0;
        game.gm().isGamePaused = false;
        s().IncreaseScoreSteps();
        EXPECT_EQ(s().currentScore, c.perStep) << c.level;
        game.gm().isGamePaused = true;
        s().IncreaseScoreSteps();
        EXPECT_EQ(s().currentScore, c.perStep) << "paused";
        // Ends the doubler, so that it does not reach into the limit check after the loop.
        if (c.doubler) s().DoubleMultiplier(false, 2);
    }
    s().currentScore = kMax - 3;
    s().sessionMultiplier = 30;
    game.gm().isGamePaused = false;
    s().IncreaseScoreSteps();
    EXPECT_EQ(s().currentScore, kMax);
    EXPECT_EQ(game.Label(paths::Score), "2147.4M");
}

// The session multiplier is set to 16, apart from the level, to show that pointsBeforeCrash does
// not follow the points scored: it grows by 8, not 16. Once isCrashed is set the count stands
// still, although the score steps go on being called.
TEST_F(Session, PointsBeforeACrashCountEightAStepAtLevelEight) {
    s().gameMultiplier = 8;
    s().sessionMultiplier = 16;
    game.gm().isGamePaused = false;
    s().IncreaseScoreSteps();
    EXPECT_EQ(s().pointsBeforeCrash, 8);
    s().isCrashed = true;
    s().IncreaseScoreSteps();
    EXPECT_EQ(s().pointsBeforeCrash, 8);
}

TEST_F(Session, ScoreCountsEveryFortyMillisecondsOfARun) {
    game.CompleteTutorial();
    ASSERT_TRUE(game.StartRun());
    const int32_t start = s().currentScore;
    game.StepSeconds(1.0);
    // 1 s / 0.04 s is 25 steps at one point each for a level 1 player. The tolerance covers a step
    // that falls on the edge of the interval.
    EXPECT_NEAR(s().currentScore - start, 25, 1);
    ASSERT_TRUE(game.Click(paths::Pause));
    // Read after the click, so points scored up to the moment of the pause are not held against
    // it.
    const int32_t paused = s().currentScore;
    game.StepSeconds(1.0);
    EXPECT_EQ(s().currentScore, paused);
}

// The boost doubles what is picked up, not what was already there: 3 + 3 * 2 = 9.
TEST_F(Session, WapplesOfTheRunWithAndWithoutTheBoost) {
    s().gameMultiplier = 8;
    s().AddWapple(3);
    EXPECT_EQ(s().wapplesEarned, 3);
    EXPECT_EQ(s().wapplesBeforeCrash, 3);
    s().DoubleWappleStart();
    s().AddWapple(3);  // a triple wapple with the double-wapples boost
    EXPECT_EQ(s().wapplesEarned, 9);
    EXPECT_EQ(s().wapplesBeforeCrash, 9);
    EXPECT_EQ(game.Label("Canvas/ScorePanel/RunWapples"), "9");

    s().gameMultiplier = 16;
    // Cleared first, because the same flag serves another purpose at this level and the check
    // needs to see it change.
    s().isCrashed = false;
    s().AddWapple(1);
    EXPECT_TRUE(s().isCrashed);  // at level 16 it marks the run's first wapple
    EXPECT_FLOAT_EQ(s().firstWappleTime, static_cast<float>(game.scene().clock().time));
}

// The amounts are added to the gifts the player already has, which is why the expected sums begin
// with 1000 and 10.
TEST_F(Session, MaxOutEverything) {
    s().MaxOutEverything();
    EXPECT_EQ(s().gameMultiplier, 30);
    EXPECT_EQ(s().totalWapples, 1000 + 227390);
    EXPECT_EQ(s().cupcake, 10 + 1452);
    for (int32_t level : {s().doubleLevel, s().magnetLevel, s().shieldLevel, s().superspeedLevel,
                          s().rareWapplesLevel})
        EXPECT_EQ(level, 5);
    for (bool owned : s().isWaferObtained) EXPECT_TRUE(owned);
}

TEST_F(Session, DeveloperKeys) {
    game.Press(Key::H);
    EXPECT_EQ(s().cupcake, 11);
    s().choco = 2;
    game.Press(Key::R);
    EXPECT_EQ(s().choco, 10);
    game.Press(Key::K);
    EXPECT_TRUE(s().isWaferObtained[5]);
    // The magnet has to run before light-speed begins, or the last check would pass without
    // anything having been ended.
    game.Press(Key::X);
    EXPECT_TRUE(s().magnetState);
    game.Press(Key::S);
    EXPECT_TRUE(s().superspeedState);
    EXPECT_FALSE(s().IsInvoking("UndoMagnet"));  // light-speed ended the ordinary magnet
}

}  // namespace
