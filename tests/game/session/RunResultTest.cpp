// The end of a run and what follows it: the result window's record and quote per game mode, the
// count-up of the wapple total, the double offer, and the resets of a new run and of a revive.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Each test begins on the settled menu, with the tutorial marked as done and saved, so that no
// tutorial step gets between the test and the result window.
struct Result : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        game.CompleteTutorial();
        game.Settle();
    }
    SessionManager& s() { return game.ses(); }
    std::string Panel(const char* child) {
        return game.Label(std::string(paths::Result) + "/Panel/" + child);
    }
};

// The record shown is the one that stood before the run: 501 against 500 shows "500" while the
// stored record becomes 501. Equalling it is not enough, as the first row shows. Only the record
// of the current mode counts, so 501 in mode 1 wins despite an extreme record of 9000, and the
// other mode's record stays as it was.
TEST_F(Result, RecordPerGameMode) {
    struct Case {
        float mode;
        int32_t score, regular, extreme;
        const char* heading;
        const char* board;  // nullptr: nothing posted
        int32_t regularAfter, extremeAfter;
        const char* shownRecord;
    };
    const Case cases[] = {
        {1, 500, 500, 0, "Score to Beat", nullptr, 500, 0, "500"},
        {1, 501, 500, 9000, "You've Successfully Beaten", "leaderboard_high_score__regular", 501,
         9000, "500"},
        {2, 501, 500, 700, "Score to Beat", nullptr, 500, 700, "700"},
        {2, 701, 900, 700, "You've Successfully Beaten", "leaderboard_high_score__extreme", 900,
         701, "700"},
        // A mode never set counts as REGULAR: a new player's first run sets the record.
        {0, 5000, 10, 10, "You've Successfully Beaten", "leaderboard_high_score__regular", 5000, 10,
         "10"},
        {0, 5, 10, 7000, "Score to Beat", nullptr, 10, 7000, "10"},
    };
    // All rows run on one game, so each one sets the mode, the score and both records afresh;
    // anything left out would carry over from the row before.
    for (const Case& c : cases) {
        s().gameMode = c.mode;
        s().currentScore = c.score;
        s().highScoreRegular = c.regular;
        s().highScoreExtreme = c.extreme;
        // Posts pile up in the recording service. Without clearing them, the second winning row
        // would find two entries and fail the check for exactly one.
        game.gameService().scores.clear();
        s().SetGameOverContent();
        EXPECT_EQ(Panel("RecordHeading"), c.heading) << c.mode << " " << c.score;
        EXPECT_EQ(Panel("Record"), c.shownRecord) << c.mode << " " << c.score;
        EXPECT_EQ(Panel("Score"), std::to_string(c.score));
        EXPECT_EQ(s().highScoreRegular, c.regularAfter);
        EXPECT_EQ(s().highScoreExtreme, c.extremeAfter);
        if (c.board) {
            ASSERT_EQ(game.gameService().scores.size(), 1u);
            EXPECT_EQ(game.gameService().scores[0].first, c.board);
            EXPECT_EQ(game.gameService().scores[0].second, c.score);
            // A record has a fixed quote. Without one the quote is drawn at random, which the next
            // test covers, so the other branch checks only that nothing was posted.
            EXPECT_EQ(Panel("Quote"), "CONGRATULATIONS!");
        } else {
            EXPECT_TRUE(game.gameService().scores.empty());
        }
    }
}

// The draws sit at the edges of bands of ten: 9 still gives the first quote and 10 already gives
// the second. Two bands can share a quote, as 39 and 99 do, so the text alone does not tell which
// draw was made.
TEST_F(Result, QuoteIsDrawnFromTheSeededSource) {
    struct Case {
        int32_t draw;
        const char* quote;
    };
    const Case cases[] = {
        {0, "BETTER LUCK NEXT TIME!"}, {9, "BETTER LUCK NEXT TIME!"}, {10, "SORRY TO HEAR THAT!"},
        {25, "NEVER GIVE UP!"},        {39, "WHAT ARE YOU DOING?!"},  {40, "DON'T CRY MY FRIEND!"},
        {55, "PLEASE TRY AGAIN!"},     {60, "IT'S NOT REALLY OVER!"}, {79, "JUST DO IT AGAIN!"},
        {80, "DON'T WORRY BE HAPPY!"}, {99, "WHAT ARE YOU DOING?!"},
    };
    Text* quote = s().goQuote;
    // Read before the loop, because the loop overwrites the colour with the one a record leaves.
    const Color normal = quote->color;
    for (const Case& c : cases) {
        s().gameMode = 1;
        // A score of 0 cannot beat a record of 0 or more, so every row takes the branch that draws
        // a quote.
        s().currentScore = 0;
        quote->color = Color(1, 0.92f, 0.016f, 1);  // as a record leaves it
        // Puts the next draw in place by hand, so the expected quote does not hang on the seed or
        // on how many draws came before.
        game.scene().random().Script({c.draw});
        s().SetGameOverContent();
        EXPECT_EQ(quote->text, c.quote) << c.draw;
        EXPECT_EQ(quote->color, normal);
    }
}

// Two totals are at work: totalWapples is paid in full at once, while totalWapples_temp trails
// behind it and feeds the label. The first tick comes one second after the content is set, and the
// repeating call ends once the shown total has caught up.
TEST_F(Result, WappleTotalCountsUpOneATick) {
    s().totalWapples = 1000;
    s().wapplesEarned = 0;
    s().SetGameOverContent();
    EXPECT_TRUE(s().IsInvoking("WappleIncrements"));
    game.StepSeconds(1.05);  // a run without wapples ends the count-up at its first tick
    EXPECT_FALSE(s().IsInvoking("WappleIncrements"));

    s().wapplesEarned = 40;  // 2 s / 40 = 0.05 s a wapple
    s().SetGameOverContent();
    EXPECT_EQ(s().totalWapples, 1040);
    EXPECT_EQ(s().totalWapples_temp, 1000);
    EXPECT_EQ(game.Label(paths::Wapples), "1000");
    // Ticks from 1.0 s to 1.5 s at 0.05 s apart are about eleven, or ten if the last falls just
    // outside the step, hence the tolerance of one around 1010.
    game.StepSeconds(1.0 + 0.5);
    EXPECT_NEAR(s().totalWapples_temp, 1010, 1);
    EXPECT_FALSE(game.scene().FindAllWithTag("WappleTransfer").empty());
    // The fortieth tick is due at 1.0 + 39 * 0.05 = 2.95 s. With the 1.5 s already stepped this
    // reaches 3.5 s, so the count must be over.
    game.StepSeconds(2);
    EXPECT_EQ(s().totalWapples_temp, 1040);
    EXPECT_EQ(game.Label(paths::Wapples), "1040");
    EXPECT_FALSE(s().IsInvoking("WappleIncrements"));
    game.StepSeconds(0.7);  // the last flying wapple lands
    EXPECT_TRUE(game.scene().FindAllWithTag("WappleTransfer").empty());

    s().wapplesEarned = 3;  // few wapples: 0.2 s each
    s().SetGameOverContent();
    game.StepSeconds(1.0 + 0.25);  // ticks at 1.0 and 1.2 s
    // Two of the three wapples have been counted, 1040 + 2, while the full total is already 1043.
    EXPECT_EQ(s().totalWapples_temp, 1042);
}

// The run's 40 wapples are paid when it ends and once more on acceptance: 1000 + 40 + 40 = 1080.
// The offer then closes, so it cannot be taken twice for the same result.
TEST_F(Result, DoubleOfferPaysTheRunAgainOnce) {
    s().totalWapples = 1000;
    s().wapplesEarned = 40;
    game.gm().EndGame();
    ASSERT_TRUE(game.Shown(paths::DoubleOffer));
    s().DoubleOfferAccepted();
    EXPECT_EQ(s().totalWapples, 1080);
    EXPECT_EQ(s().wapplesEarned, 80);
    EXPECT_EQ(Panel("Wapples"), "80");
    EXPECT_FALSE(game.Shown(paths::DoubleOffer));

    // Offline, the offer button does nothing; a video that fails reports it.
    s().SetGameOverContent();
    // Setting the content again has brought the offer back, and the harness's ad networks fail to
    // load by default, so the click pays nothing and wapplesEarned stays at 80.
    ASSERT_TRUE(game.Click(paths::DoubleOffer));
    EXPECT_FALSE(game.Shown(paths::DoubleOfferRejection));
    EXPECT_TRUE(game.Shown(paths::DoubleOffer));
    EXPECT_EQ(s().wapplesEarned, 80);
    // Called directly, since the click above never gets as far as a failing video. The rejection
    // stays up until it is confirmed.
    s().DoubleOfferFailed();
    EXPECT_TRUE(game.Shown(paths::DoubleOfferRejection));
    ASSERT_TRUE(game.Click(paths::DoubleOfferConfirm));
    EXPECT_FALSE(game.Shown(paths::DoubleOfferRejection));
}

TEST_F(Result, NewRunClearsTheRunAndARevivalKeepsIt) {
    ASSERT_TRUE(game.StartRun());
    struct Case {
        bool newRun;
        int32_t score, wapples, reviveCount, sessionMultiplier;
    };
    // Both cases start from the same dirty state and differ only in isGameRestarting. The new run
    // has to come last, because the label checks after the loop expect its zero score.
    for (Case c : {Case{false, 777, 12, 2, 3}, Case{true, 0, 0, 0, 3}}) {
        s().gameMultiplier = 3;
        s().sessionMultiplier = 3;
        s().currentScore = 777;
        s().wapplesEarned = 12;
        s().reviveCount = 2;
        s().adsUsed = 1;
        s().crashCount = 4;
        // Raises sessionMultiplier from 3 to 6, so the 3 expected below proves that the reset
        // undoes the doubling instead of keeping it.
        s().DoubleMultiplier(true, 2);
        s().DoubleWappleStart();
        s().superspeedDuration = 8;
        s().HeadstartStart();  // doubles it to 16
        game.gm().isGameRestarting = c.newRun;
        s().RestartGame();
        EXPECT_EQ(s().currentScore, c.score);
        EXPECT_EQ(s().wapplesEarned, c.wapples);
        EXPECT_EQ(s().reviveCount, c.reviveCount);
        EXPECT_EQ(s().sessionMultiplier, c.sessionMultiplier);  // the doubler ends in both
        EXPECT_EQ(s().crashCount, 0);
        EXPECT_FALSE(s().doubleState);
        EXPECT_FALSE(s().magnetState);
        EXPECT_FALSE(s().IsDoubleWappleOn());
        EXPECT_FALSE(s().IsHeadstartOn());
        EXPECT_FLOAT_EQ(s().superspeedDuration, 8);
        EXPECT_TRUE(s().IsInvoking("IncreaseScoreSteps"));
        EXPECT_EQ(game.scene().clock().timeScale, 1.0f);
    }
    EXPECT_EQ(game.Label(paths::Score), "0");
    EXPECT_EQ(game.Label("Canvas/ScorePanel/Multiplier"), "3");
}

// Goes through the real buttons instead of calling RestartGame. If the restart took over the
// doubled 10 as its starting value, the new run would score at twice the level.
TEST_F(Result, RestartFromPauseDuringTheDoublerStartsAtTheLevel) {
    ASSERT_TRUE(game.StartRun());
    s().gameMultiplier = 5;
    s().sessionMultiplier = 5;
    s().DoubleMultiplier(true, 2);
    EXPECT_EQ(s().sessionMultiplier, 10);
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseRestart));
    ASSERT_TRUE(game.Click(paths::Yes));
    EXPECT_EQ(s().sessionMultiplier, 5);
    EXPECT_FALSE(s().doubleState);
}

}  // namespace
