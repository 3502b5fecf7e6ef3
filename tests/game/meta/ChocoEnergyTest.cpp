// The chocos that refill by themselves: the catch-up at each check, the refill timer on real
// time, and the countdown text of the hourly reward.
#include <gtest/gtest.h>

#include <climits>

#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/screens/NextChocoLabel.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Checks the refill arithmetic, in which 300 seconds make one choco and 10 chocos are a full
// stock. Time away is settled in one step by CatchUpEnergy, while a running game counts second by
// second, and both write the same stock and bar value. The label tests then check how those
// seconds are turned into text.
TimeSpan Seconds(int64_t s) {
    return TimeSpan::FromSeconds(s);
}

// The bar and the time away are added up, turned into chocos, and the runs are subtracted. In the
// first case 100 + 1200 = 1300 gives 4 chocos and leaves 100 on the bar, so the stock is 3 + 4 - 2
// = 5.
struct CatchUp {
    const char* what;
    bool neverChecked;    // appStart is "never"
    int64_t awaySeconds;  // from appStart to now (negative: appStart lies ahead)
    int32_t cached, slider, runs;
    int32_t choco, timer;  // after the catch-up
};

TEST(ChocoEnergy, CatchUpFollowsTheTimeAway) {
    // The LL suffix keeps the hundred-year product in 64 bits, as 3,153,600,000 does not fit in an
    // int. Its expected bar of -248 equals the remainder of the lowest 32-bit value, -2147483648,
    // divided by 300.
    const CatchUp cases[] = {
        {"20 minutes away, 2 runs", false, 1200, 3, 100, 2, 5, 100},
        {"a remainder of exactly 300 stays on the bar", false, 1400, 3, 100, 0, 7, 300},
        {"301 adds a choco and carries 1", false, 1401, 3, 100, 0, 8, 1},
        {"first start: a full stock and an empty bar", true, 0, 0, 0, 0, 10, 0},
        {"the last check decades ahead", false, -100LL * 365 * 86400, 3, 0, 0, 10, -248},
        {"more runs than the count knew of: never below empty", false, 0, 0, 0, 1, 0, 0},
        {"at the maximum the bar stays empty", false, 4000, 9, 200, 0, 10, 0},
    };
    GameHarness g;
    g.Settle();
    SessionManager& s = g.ses();
    // One game runs all the cases, so each sets every input again and inherits nothing from the
    // one before.
    for (const CatchUp& c : cases) {
        SCOPED_TRACE(c.what);
        s.appStart = c.neverChecked ? DateTime::MinValue() : g.now() - Seconds(c.awaySeconds);
        s.cachedChocoAmount = c.cached;
        s.cachedChocoSliderValue = c.slider;
        s.offlineGameplayAmount = c.runs;
        g.ctc().CatchUpEnergy(g.now());
        EXPECT_EQ(s.choco, c.choco);
        EXPECT_EQ(g.ctc().chocoTimerValue, c.timer);
        EXPECT_EQ(s.cachedChocoAmount, s.choco);
        // The cached count now equals the stock and the runs are cleared, so the next check cannot
        // charge the same runs twice.
        EXPECT_EQ(s.offlineGameplayAmount, 0);
        EXPECT_EQ(g.Label(paths::Chocos), std::to_string(s.choco) + "/10");
    }
}

TEST(ChocoEnergy, TheRefillTimerRunsOnRealTimeThroughPausesAndLightSpeed) {
    GameHarness g;
    g.Settle();
    SessionManager& s = g.ses();
    s.choco = 4;
    g.ctc().chocoTimerValue = 297;
    g.gm().SetGamePaused(true);
    g.scene().clock().timeScale = 3;  // light-speed hurries game time, not the refill
    // Two whole seconds take the bar from 297 to 299. At triple speed 7.5 s would have passed and
    // brought a choco; had the pause counted, the bar would still be at 297.
    g.StepSeconds(2.5);
    EXPECT_EQ(s.choco, 4);
    EXPECT_EQ(g.ctc().chocoTimerValue, 299);
    g.StepSeconds(1);
    EXPECT_EQ(s.choco, 5) << "the 300th second brings a choco";
    // Here the 300th second is turned into a choco at once, whereas the catch-up leaves a
    // remainder of exactly 300 on the bar.
    EXPECT_EQ(g.ctc().chocoTimerValue, 0);

    s.choco = s.maxChoco;
    g.StepSeconds(3);
    EXPECT_EQ(s.choco, s.maxChoco);
    EXPECT_EQ(g.ctc().chocoTimerValue, 0) << "a full stock keeps the bar empty";
}

// 3725 s is 3600 + 2 * 60 + 5. Empty parts are still written as 00.
TEST(ChocoEnergy, CountdownShowsHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(CountdownText(3725), "01 : 02 : 05");
    EXPECT_EQ(CountdownText(14400), "04 : 00 : 00");
    EXPECT_EQ(CountdownText(59), "00 : 00 : 59");
    EXPECT_EQ(CountdownText(0), "00 : 00 : 00");
}

}  // namespace

namespace {

// Under the choco counter: when the next choco comes, or that the chocos are full.
TEST(NextChoco, TheCounterSaysWhenTheNextChocoComes) {
    // The text shows 300 minus the seconds into the bar: 291 leaves 9, written 0:09. A negative
    // bar counts as empty, and a stock at or above the maximum of 10 reads FULL whatever the bar
    // holds.
    struct Case {
        int32_t into, chocos;
        const char* says;
    };
    const Case cases[] = {
        {0, 3, "+1 in 5:00"},  {1, 3, "+1 in 4:59"}, {291, 0, "+1 in 0:09"}, {300, 9, "+1 in 0:00"},
        {-5, 2, "+1 in 5:00"}, {120, 10, "FULL"},    {0, 12, "FULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextChocoLabel::Describe(c.into, c.chocos, 10), c.says)
            << c.into << " " << c.chocos;

    GameHarness game;
    game.Settle();
    // Below the maximum, so that the label counts down: 300 - 75 = 225 s, which is 3:45.
    game.ses().choco = 4;
    game.ctc().chocoTimerValue = 75;
    game.StepFrames(1);
    EXPECT_EQ(game.Label("Canvas/TopBar/Bar/Chocos/Timer/Next"), "+1 in 3:45");
}

}  // namespace
