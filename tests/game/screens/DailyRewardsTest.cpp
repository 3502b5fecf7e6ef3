// The daily rewards: the ladder moves on a day after a claim, starts again after a missed day,
// waits for a player who does not claim, wraps after day 28; the window shows the ladder with
// the server's time and a red OK without it; the claim pays every day's prize.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/meta/TimeManager.h"
#include "game/screens/DailyLadder.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// Tests the daily reward at three depths: the day arithmetic on a bare session, the payment of a
// ladder row, and the window as a player sees it. UpdateDay settles which day is on offer from the
// last claim and the server's time; Pay credits a day's row to the session. The window tests put
// both behind a relaunch: one harness saves a past claim, a second loads it from the same folder,
// and the test reads the tiles and presses the button.
DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour = 12) {
    // The dereference needs a date the calendar has; the default noon leaves room for an earlier
    // or a later hour on the same day.
    return *FromCalendar({year, month, day, hour, 0, 0}, DateTimeKind::Utc);
}

TEST(DailyLadder, TheDayUpdateCountsTheServersDays) {
    struct Case {
        const char* what;
        DateTime lastClaimed, server;
        bool claimed;
        int32_t dayBefore, dayAfter;
        bool earnedAfter;
    };
    // Calendar days count, not spans of 24 hours: noon to 08:00 the next morning is 20 hours and
    // moves the ladder on, while 01:00 to 23:00 is 22 hours and does not. At the turn of 2025 the
    // day number falls from 365 to 1, yet that is one day's step. In the leap year 2024, 30
    // December is day 365 of 366, so 1 January is two days later and the ladder starts again.
    const Case cases[] = {
        {"claimed day 3 yesterday", At(2026, 6, 1), At(2026, 6, 2, 8), true, 3, 4, false},
        {"claimed day 3 two days ago", At(2026, 6, 1), At(2026, 6, 3), true, 3, 1, false},
        {"claimed day 28 yesterday", At(2026, 6, 1), At(2026, 6, 2), true, 28, 1, false},
        {"claimed earlier today", At(2026, 6, 2, 1), At(2026, 6, 2, 23), true, 5, 5, true},
        {"31 December, then 1 January", At(2025, 12, 31), At(2026, 1, 1), true, 9, 10, false},
        {"30 December of a leap year, then 1 January", At(2024, 12, 30), At(2025, 1, 1), true, 9,
         10, false},
        {"31 December, then 2 January", At(2025, 12, 31), At(2026, 1, 2), true, 9, 1, false},
        {"31 December, then 20 January", At(2025, 12, 31), At(2026, 1, 20), true, 9, 1, false},
        {"a week without claiming", At(2026, 5, 1), At(2026, 5, 8), false, 6, 6, false},
        {"never claimed", DateTime::MinValue(), At(2026, 6, 2), false, 1, 1, false},
        {"a day 0 left by an old save", At(2026, 6, 1), At(2026, 6, 1), false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionManager s;
        s.lastClaimed = c.lastClaimed;
        s.isTodayRewardEarned = c.claimed;
        s.dailyRewardDate = c.dayBefore;
        daily::UpdateDay(s, c.server);
        EXPECT_EQ(s.dailyRewardDate, c.dayAfter);
        EXPECT_EQ(s.isTodayRewardEarned, c.earnedAfter);
    }
}

TEST(DailyLadder, EveryDayPaysItsPrize) {
    GameHarness game;
    game.Settle();
    SessionManager& s = game.ses();
    // Day 0 and the day after the last lie outside the ladder: the expected amounts stay 0 and the
    // wafer -1, so Pay must change nothing and return false.
    for (int32_t day = 0; day <= daily::kDays + 1; ++day) {
        SCOPED_TRACE(day);
        const int32_t wapples = s.totalWapples, cupcakes = s.cupcake, heads = s.headstartsCount,
                      doubles = s.doubleWapplesCount;
        // A copy, because Pay sets flags in the session's own vector.
        const std::vector<bool> wafers = s.isWaferObtained;
        const bool newWafer = daily::Pay(s, day);
        int32_t w = 0, c = 0, h = 0, d = 0, wafer = -1;
        if (day >= 1 && day <= daily::kDays) {
            const daily::Day& p = daily::Ladder()[static_cast<size_t>(day - 1)];
            switch (p.prize) {
                case daily::Prize::Wapples:
                    w = p.amount;
                    break;
                case daily::Prize::Cupcakes:
                    c = p.amount;
                    break;
                case daily::Prize::Headstarts:
                    h = p.amount;
                    break;
                case daily::Prize::DoubleWapples:
                    d = p.amount;
                    break;
                // w stays 0: a wafer not yet owned is given without the row's wapples, which are
                // for a player who has it already.
                case daily::Prize::Wafer:
                    wafer = p.wafer;
                    break;
            }
        }
        EXPECT_EQ(s.totalWapples - wapples, w);
        EXPECT_EQ(s.cupcake - cupcakes, c);
        EXPECT_EQ(s.headstartsCount - heads, h);
        EXPECT_EQ(s.doubleWapplesCount - doubles, d);
        EXPECT_EQ(newWafer, wafer >= 0);
        for (size_t i = 0; i < wafers.size(); ++i)
            EXPECT_EQ(s.isWaferObtained[i], wafers[i] || static_cast<int32_t>(i) == wafer) << i;
    }
    // A few rows of the table, read straight.
    const auto& l = daily::Ladder();
    // The loop takes its expected amounts from the same table, so a wrong number there would go
    // unnoticed; these rows are written out. The index is the day minus 1: l[6] is day 7.
    EXPECT_EQ(l[0].amount, 1000);
    EXPECT_EQ(l[6].wafer, 11);
    EXPECT_EQ(l[6].amount, 2500);
    EXPECT_EQ(l[17].amount, 20);
    EXPECT_EQ(l[24].amount, 40);
    EXPECT_EQ(l[27].wafer, 14);
    EXPECT_EQ(l[27].amount, 25000);
}

TEST(DailyLadder, AWaferDayWithTheWaferOwnedPaysItsWapplesAndShowsNoNewWafer) {
    GameHarness game;
    game.Settle();
    SessionManager& s = game.ses();
    // Day 7 offers wafer 11. Owned already, it turns into the row's 2500 wapples; day 14 below
    // still gives a new one, number 12.
    s.isWaferObtained[11] = true;
    const int32_t wapples = s.totalWapples;
    EXPECT_FALSE(daily::Pay(s, 7));
    EXPECT_EQ(s.totalWapples - wapples, 2500);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown("Canvas/Windows/NewWaferWindow"));
    EXPECT_TRUE(daily::Pay(s, 14));
    game.StepFrames(1);
    EXPECT_TRUE(s.isWaferObtained[12]);
    EXPECT_TRUE(game.Shown("Canvas/Windows/NewWaferWindow"));
}

constexpr const char* kMain = "Canvas/Windows/DailyRewardWindow/Main";
constexpr const char* kClaim = "Canvas/Windows/DailyRewardWindow/Main/Panel/Claim";
constexpr const char* kLadder = "Canvas/Windows/DailyRewardWindow/Main/Panel/Ladder";
constexpr const char* kNote = "Canvas/Windows/DailyRewardWindow/Main/Panel/Disconnected";

std::string Day(int32_t d) {
    return std::string(kLadder) + "/Day" + std::to_string(d);
}

// A launch after an earlier one whose claim of `dayClaimed` was `daysAgo` days before (or, with
// `claimed` false, whose reward of that day is still waiting).
struct Launch {
    // Builds the past with one harness and leaves a second running on its record. With the
    // defaults, day 3 was claimed yesterday, so an online second launch offers day 4.
    explicit Launch(bool online, int32_t dayClaimed = 3, int32_t daysAgo = 1, bool claimed = true) {
        GameHarness::Options o;
        o.serverReachable = online;
        o.keepDailyReward = true;
        o.dataFolder = folder.str();
        {
            // The record of an earlier launch: the claim, and the tutorial done.
            GameHarness first(o);
            first.Settle();
            SessionManager& s = first.ses();
            s.isTutorialCompleted = true;
            s.dailyRewardDate = dayClaimed;
            s.isTodayRewardEarned = claimed;
            s.lastClaimed = first.now() - TimeSpan::FromSeconds(int64_t{86400} * daysAgo);
            s.SavePlayer();
            first.FlushSaves();
        }
        // Built here through a pointer, since a plain member would start before the earlier launch
        // had written its record.
        game = std::make_unique<GameHarness>(o);
        game->Settle();
        game->StepSeconds(0.5);
    }
    // Declared before game and so destroyed after it: the harness is gone before its folder object
    // is.
    TempFolder folder;
    std::unique_ptr<GameHarness> game;
};

TEST(DailyRewardsWindow, OnlineTheLadderOffersTheNextDayAndTheClaimPaysIt) {
    Launch l(true);
    GameHarness& g = *l.game;
    ASSERT_TRUE(g.Shown(kMain)) << "the first menu of the launch opens it";
    SessionManager& s = g.ses();
    EXPECT_EQ(s.dailyRewardDate, 4);
    EXPECT_TRUE(g.Shown(kLadder));
    EXPECT_FALSE(g.Shown(kNote));
    EXPECT_EQ(g.Label(kClaim), "CLAIM!");
    auto tile = [&](int32_t d) { return g.run().Find(Day(d))->GetComponent<Image>()->color; };
    auto* daily = g.gm().dailyRewardWindow->GetComponent<DailyRewardsController>();
    for (int32_t d = 1; d <= 3; ++d) {
        EXPECT_EQ(tile(d), daily->obtained) << d;
        EXPECT_TRUE(g.Shown(Day(d) + "/Tick")) << d;
    }
    EXPECT_EQ(tile(4), daily->today);
    EXPECT_FALSE(g.Shown(Day(4) + "/Tick"));
    EXPECT_EQ(tile(5), daily->unavailable);
    EXPECT_EQ(g.Label(Day(4) + "/Amount"), "5");
    EXPECT_EQ(g.Label(Day(4) + "/Name"), "cupcakes");

    const int32_t cupcakes = s.cupcake;
    ASSERT_TRUE(g.Click(kClaim));
    EXPECT_FALSE(g.Shown(kMain));
    EXPECT_FALSE(g.gm().dailyRewardWindow->activeSelf());
    EXPECT_EQ(s.cupcake - cupcakes, 5);
    EXPECT_TRUE(s.isTodayRewardEarned);
    // The stamp is the server's time, and the next day update counts from it.
    EXPECT_EQ(s.lastClaimed, g.timeManager().GetServerTime());
    EXPECT_EQ(s.dailyRewardDate, 4) << "the ladder moves at the next day's window";
}

TEST(DailyRewardsWindow, OfflineTheLadderHidesAndTheRedOkOnlyCloses) {
    // The reward of day 3 is unclaimed, so there is something the button could pay; offline it
    // must leave the day, the stamp and the balances as they were.
    Launch l(false, 3, 1, false);
    GameHarness& g = *l.game;
    ASSERT_TRUE(g.Shown(kMain));
    SessionManager& s = g.ses();
    EXPECT_FALSE(g.Shown(kLadder));
    EXPECT_TRUE(g.Shown(kNote));
    EXPECT_EQ(g.Label(kClaim), "OK");
    auto* daily = g.gm().dailyRewardWindow->GetComponent<DailyRewardsController>();
    EXPECT_EQ(daily->drButton->color, (Color{1, 0, 0, 1}));
    const int32_t day = s.dailyRewardDate, cupcakes = s.cupcake, wapples = s.totalWapples;
    const DateTime last = s.lastClaimed;
    ASSERT_TRUE(g.Click(kClaim));
    EXPECT_FALSE(g.Shown(kMain));
    EXPECT_EQ(s.dailyRewardDate, day);
    EXPECT_EQ(s.cupcake, cupcakes);
    EXPECT_EQ(s.totalWapples, wapples);
    EXPECT_EQ(s.lastClaimed, last);
}

TEST(DailyRewardsWindow, AMissedDayStartsTheLadderAgain) {
    // Day 12 was claimed two days ago, so one day was missed and the ladder is back at day 1 with
    // its amount of 1000.
    Launch l(true, 12, 2);
    EXPECT_EQ(l.game->ses().dailyRewardDate, 1);
    EXPECT_EQ(l.game->Label(Day(1) + "/Amount"), "1000");
}

}  // namespace
}  // namespace velmora::test
