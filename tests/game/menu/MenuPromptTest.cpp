// The one prompt of the first menu after a launch, the penalty window and its strike cycle, and
// the rating prompt.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"
#include "tests/game/menu/MenuPaths.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// The controller sits on the container object, which the game manager holds; the container must
// exist before this is called.
DailyRewardsController& Daily(GameHarness& g) {
    return *g.gm().dailyRewardWindow->GetComponent<DailyRewardsController>();
}

// The order of the choice: an open clock warning puts it off, then a flag leads to a strike, then
// an unclaimed reward opens, and last comes the rating from nine openings on. A flagged player
// with one warning and nine openings therefore gets the warning and not the rating.
TEST(MenuPrompt, OneChoiceByFlagWarningsRewardOpeningsAndClockWarning) {
    enum Prompt { None, Silent, Warning, Deduction, DailyReward, Rating };
    struct Case {
        bool flagged;
        int32_t warnings;
        bool rewardEarned;
        int32_t timesOpened;
        bool warningOpen;
        Prompt expected;
        bool choiceUsed;  // isWalkFirst cleared
    };
    const Case cases[] = {
        {false, 0, false, 0, false, DailyReward, true},
        {false, 0, false, 20, false, DailyReward, true},  // the reward comes before the rating
        {false, 0, true, 8, false, None, true},           // eight openings are not enough
        {false, 0, true, 9, false, Rating, true},
        {false, 2, true, 9, false, Rating, true},  // strikes alone do not stop it
        {true, 0, false, 9, false, Silent, true},  // a first strike shows nothing at all
        {true, 1, true, 9, false, Warning, true},
        {true, 2, false, 9, false, Deduction, true},
        {true, 5, true, 0, false, Deduction, true},
        {true, 1, false, 9, true, None, false},  // the clock warning is up: try again
        {false, 0, false, 9, true, None, false},
    };
    // One game serves all the cases, so each pass must first undo what the one before it left
    // behind.
    GameHarness game;
    game.Settle();
    GameManager& gm = game.gm();
    SessionManager& s = game.ses();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flagged " << c.flagged << ", warnings " << c.warnings
                                          << ", reward earned " << c.rewardEarned << ", opened "
                                          << c.timesOpened << ", warning open " << c.warningOpen);
        // A window still open from the last case would be taken for this case's prompt; the frame
        // lets the closing take effect.
        gm.penaltyWindow->Close();
        gm.playRatingWindow->Close();
        game.StepFrames(1);
        Daily(game).timesOpened = 0;
        // An earlier choice clears this flag, and without it set again the next call would choose
        // nothing.
        gm.ctc->isWalkFirst = true;
        s.isFlagged = c.flagged;
        s.warningCount = c.warnings;
        s.isTodayRewardEarned = c.rewardEarned;
        s.timesOpened = c.timesOpened;
        s.isWarningOpen = c.warningOpen;
        s.hasRated = false;

        gm.DailyRewardOrFlag();
        game.StepFrames(1);

        EXPECT_TRUE(gm.dailyRewardWindow->activeSelf()) << "the container shows every time";
        EXPECT_EQ(gm.ctc->isWalkFirst, !c.choiceUsed);
        // The container is active in each case and so tells nothing about the reward; the
        // controller's own count shows whether the ladder was opened.
        EXPECT_EQ(Daily(game).timesOpened, c.expected == DailyReward ? 1 : 0);
        EXPECT_EQ(game.Shown(menu::Rating), c.expected == Rating);
        // Showing the rating prompt starts the count of openings again from 0, before the player
        // has answered.
        EXPECT_EQ(s.timesOpened, c.expected == Rating ? 0 : c.timesOpened);
        const bool penalty = c.expected == Warning || c.expected == Deduction;
        EXPECT_EQ(game.Shown(menu::Penalty), penalty);
        if (penalty) {
            // The warning has ID 0; a deduction has ID 1 up to 20000 wapples and ID 2 above.
            EXPECT_EQ(gm.penaltyID, c.expected == Warning ? 0 : (s.totalWapples <= 20000 ? 1 : 2));
        }
        // The silent strike is settled on the spot: the flag goes and the count becomes 1. The
        // strikes with a window change neither until the player confirms them.
        if (c.expected == Silent) {
            EXPECT_FALSE(s.isFlagged);
            EXPECT_EQ(s.warningCount, 1);
        } else {
            EXPECT_EQ(s.isFlagged, c.flagged);
            EXPECT_EQ(s.warningCount, c.warnings);
        }
    }
}

// For the tests that need the launch's daily reward still open after Settle.
GameHarness::Options KeepingTheDailyReward() {
    GameHarness::Options o;
    o.keepDailyReward = true;
    return o;
}

TEST(MenuPrompt, TheChoiceIsMadeOncePerLaunch) {
    GameHarness game(KeepingTheDailyReward());
    game.Settle();
    ASSERT_EQ(Daily(game).timesOpened, 1) << "the title's menu came in and opened today's reward";
    EXPECT_TRUE(game.Shown(menu::Daily));
    ASSERT_TRUE(game.Click(menu::DailyClaim));
    EXPECT_FALSE(game.Shown(menu::Daily)) << "its button closes it";
    // The wafer tap brings the menu back in: no second prompt.
    ASSERT_TRUE(game.Click(paths::WaferButton));
    // Long enough for the menu to come back in, which is when a second prompt would open.
    game.StepSeconds(2.5);
    EXPECT_TRUE(game.gm().dailyRewardWindow->activeSelf());
    // The active container proves nothing here either, so the count staying at 1 is what rules out
    // a second opening.
    EXPECT_EQ(Daily(game).timesOpened, 1);
}

TEST(MenuPrompt, TheDailyRewardWaitsForItsButtonBeforeTheMenu) {
    GameHarness game(KeepingTheDailyReward());
    game.CompleteTutorial();
    game.Settle();
    ASSERT_TRUE(game.Shown(menu::Daily));
    game.StepSeconds(5);
    EXPECT_TRUE(game.Shown(menu::Daily)) << "it stays until answered";
    // The refused start leaves the game on the title, so the same call can succeed once the reward
    // is claimed.
    EXPECT_FALSE(game.StartRun(1)) << "and the menu under it takes no press";
    ASSERT_TRUE(game.Click(menu::DailyClaim));
    EXPECT_TRUE(game.StartRun());
}

// The title clip brings the menu in a few hundredths of a second after start, before the clock
// check has its answer; the prompt is the one of this launch's check, online or not.
TEST(MenuPrompt, TheChoiceWaitsForThisLaunchsClockCheck) {
    struct Case {
        const char* what;
        bool online;
        int64_t clockMovedSeconds;  // the device clock at this launch against the last
        // The launch adds one opening of its own to this: 8 becomes the ninth and brings the
        // rating, 7 becomes the eighth and does not.
        int32_t openedBefore;
        const char* shown;  // nullptr: neither prompt
    } cases[] = {
        {"a clock set back, offline", false, -7200, 3, menu::Penalty},
        {"a clock set back, online", true, -7200, 3, menu::Penalty},
        {"the ninth opening, offline", false, 0, 8, menu::Rating},
        {"the ninth opening, online", true, 0, 8, menu::Rating},
        {"the eighth opening", true, 0, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        DateTime last;
        {
            // The first game lives only in this block, so it is gone before the second one opens
            // the same folder.
            GameHarness first({.dataFolder = data.path()});
            first.Settle();
            last = first.now();
            first.ses().warningCount = 1;  // the next strike opens the warning
            // An unclaimed reward comes before the rating and would hide it.
            first.ses().isTodayRewardEarned = true;  // claimed today
            first.ses().lastClaimed = first.now();
            first.ses().timesOpened = c.openedBefore;
            first.ses().SavePlayer();
        }
        // The second launch starts from the first one's time plus the shift: -7200 puts the device
        // clock two hours before the time of the last save.
        GameHarness game({.dataFolder = data.path(),
                          .now = last + TimeSpan::FromSeconds(c.clockMovedSeconds),
                          .serverReachable = c.online});
        game.Settle();
        // This compares pointers and not text, which works because the table takes its values from
        // these same constants.
        EXPECT_EQ(game.Shown(menu::Penalty), c.shown == menu::Penalty);
        EXPECT_EQ(game.Shown(menu::Rating), c.shown == menu::Rating);
        EXPECT_FALSE(game.gm().ctc->isWalkFirst) << "the choice of this launch is made";
    }
}

struct Deduction {
    int32_t wapples, left, penaltyID;
};

// Half is rounded down before it is taken: 7 loses 3 and keeps 4, and 1 loses nothing. Just past
// the limit, 20001 loses a flat 10000 and keeps 10001.
TEST(MenuPrompt, ADeductionTakesHalfUpTo20000AndTenThousandAbove) {
    const Deduction cases[] = {
        {20000, 10000, 1}, {20001, 10001, 2}, {7, 4, 1}, {0, 0, 1}, {1, 1, 1}, {30000, 20000, 2},
    };
    GameHarness game;
    game.Settle();
    GameManager& gm = game.gm();
    SessionManager& s = game.ses();
    for (const Deduction& c : cases) {
        SCOPED_TRACE(c.wapples);
        // Confirming a deduction clears both the flag and the warning count, so each turn sets the
        // whole state again.
        s.totalWapples = c.wapples;
        s.isFlagged = true;
        s.warningCount = 2;
        gm.SendPenalty();
        ASSERT_TRUE(game.Shown(menu::Penalty));
        EXPECT_EQ(gm.penaltyID, c.penaltyID);
        EXPECT_EQ(game.Label(menu::PenaltyMessage), GameManager::PenaltyMessage(c.penaltyID));
        ASSERT_TRUE(game.Click(menu::PenaltyOK));
        EXPECT_FALSE(game.Shown(menu::Penalty));
        EXPECT_EQ(s.totalWapples, c.left);
        EXPECT_EQ(s.warningCount, 0);
        EXPECT_FALSE(s.isFlagged);
    }
    // The counter swells for the deduction and settles a second later.
    const auto& triggers = gm.topBarAnim->triggerLog();
    ASSERT_GE(triggers.size(), 1u);
    EXPECT_EQ(triggers.back(), "Wapple Enlarge");
    // Slightly more than the second that the counter stays enlarged, so the closing trigger has
    // been sent.
    game.StepSeconds(1.05);
    EXPECT_EQ(gm.topBarAnim->triggerLog().back(), "Undo Enlarge");
}

// The argument is the penaltyID: 0 for the warning, 1 for the half, 2 for the flat 10000. The line
// breaks are part of the expected text.
TEST(MenuPrompt, TheThreeMessagesReadAsWritten) {
    EXPECT_EQ(std::string(GameManager::PenaltyMessage(0)),
              "An attempt to cheat\nby changing\ndevice time has\nbeen detected.\nThis time no "
              "penalty\nwill be incurred.\nNext violation will cause\na serious penalty.");
    EXPECT_EQ(std::string(GameManager::PenaltyMessage(1)),
              "An attempt to cheat\nby changing\ndevice time\nhas been detected.\nHalf of your "
              "Wapples\nwill be deducted.\nPlease play fairly and\nresponsibly next time.");
    EXPECT_EQ(std::string(GameManager::PenaltyMessage(2)),
              "An attempt to cheat\nby changing\ndevice time\nhas been detected.\n10000 Wapples "
              "will\nbe deducted.\nPlease play fairly and\nresponsibly next time.");
}

// One launch of the game on the same data folder: the player is caught once more before it,
// the first menu answers, and the window (if any) is confirmed.
struct Launch {
    bool penaltyShown;
    int32_t warningsAfter;
    int32_t wapplesAfter;
};

// The count of warnings goes 0, 1, 2 and back to 0, carried between launches by the save alone.
// From 5000 wapples the third strike takes half, as 5000 is under the 20000 limit, and the fourth
// is silent again because the deduction reset the count.
TEST(MenuPrompt, StrikesCycleSilentWarningDeductionAcrossAppStarts) {
    TempFolder data;
    {
        GameHarness first({.dataFolder = data.path()});
        first.Settle();
        first.ses().totalWapples = 5000;
        first.ses().SavePlayer();
    }
    const Launch launches[] = {
        {false, 1, 5000},  // silent first strike
        {true, 2, 5000},   // the warning
        {true, 0, 2500},   // half of the wapples
        {false, 1, 2500},  // silent again
        {true, 2, 2500},
    };
    for (size_t i = 0; i < std::size(launches); ++i) {
        SCOPED_TRACE(::testing::Message() << "launch " << i + 1);
        {
            // The clock is caught moved: the start-up check flags the player.
            GameHarness before({.dataFolder = data.path()});
            before.Settle();
            // The flag is set after this launch's menu has made its choice, so it is not used up
            // here but waits in the save for the next launch.
            before.ses().isFlagged = true;
            before.ses().SavePlayer();
        }
        GameHarness game({.dataFolder = data.path()});
        game.Settle();
        EXPECT_EQ(game.Shown(menu::Penalty), launches[i].penaltyShown);
        EXPECT_EQ(Daily(game).timesOpened, 0)
            << "a flagged player gets no daily reward this launch";
        // The silent strike has no window to confirm; for the others the OK button is what settles
        // the strike, so the checks below must come after it.
        if (launches[i].penaltyShown) {
            ASSERT_TRUE(game.Click(menu::PenaltyOK));
        }
        EXPECT_EQ(game.ses().warningCount, launches[i].warningsAfter);
        EXPECT_EQ(game.ses().totalWapples, launches[i].wapplesAfter);
        EXPECT_FALSE(game.ses().isFlagged);
    }
}

TEST(MenuPrompt, RatingAnswersAreKeptAndLaterLetsItComeBack) {
    struct Case {
        const char* button;
        bool rated;
        bool opensStore;
    };
    const Case cases[] = {
        {menu::RatingYes, true, true},
        {menu::RatingNo, true, false},
        {menu::RatingLater, false, false},
        {nullptr, false, false},  // the Back key answers "later"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Back key");
        TempFolder data;
        std::string opened;
        {
            GameHarness game({.dataFolder = data.path()});
            game.Settle();
            // With the reward claimed, nine openings and the choice given back, the rating is the
            // only prompt left to show.
            game.ses().isTodayRewardEarned = true;
            game.ses().timesOpened = 9;
            game.gm().ctc->isWalkFirst = true;
            game.gm().DailyRewardOrFlag();
            ASSERT_TRUE(game.Shown(menu::Rating));
            // The count is already 0 when the prompt appears, so a player who answers "later" is
            // asked again only after nine more openings.
            EXPECT_EQ(game.ses().timesOpened, 0);
            if (c.button) {
                ASSERT_TRUE(game.Click(c.button));
            } else {
                game.Press(Key::Escape);
            }
            EXPECT_FALSE(game.Shown(menu::Rating));
            const auto& urls = game.scene().application().openedUrls();
            // The list belongs to the game that ends with this block, so the address is copied out
            // for the check below.
            if (!urls.empty()) opened = urls.back();
        }
        EXPECT_EQ(opened, c.opensStore ? "market://details?id=game.velmora" : "");
        // The test never saves by itself: a new launch on the same folder shows whether the game
        // kept the answer.
        GameHarness again({.dataFolder = data.path()});
        again.Settle();
        EXPECT_EQ(again.ses().hasRated, c.rated) << "kept in the save";
    }
}

}  // namespace
}  // namespace velmora::test
