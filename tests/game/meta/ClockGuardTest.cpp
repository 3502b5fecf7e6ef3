// The start-up check against the time server as a player lives it over days: honest players are
// never flagged, whatever their clock, zone or connection does; a clock moved to gain time is.
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"
#include "tests/game/meta/TimeDevice.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// The first launch, then every choco spent and the check's base at this moment.
GameHarness& FirstLaunchWithNoChocos(TimeDevice& d) {
    GameHarness& g = d.Launch();
    SessionManager& s = g.ses();
    // With stock, cached count and bar all at zero, chocos found later come from elapsed time
    // alone, one for every five minutes.
    s.choco = 0;
    s.cachedChocoAmount = 0;
    s.cachedChocoSliderValue = 0;
    // Saves last, after the zeros are in place, so that the next launch starts from them.
    s.SavePlayer();
    return g;
}

// The callback runs after the time has passed but before Sync and the return of focus, so a clock
// changed in it is already in place when the game resumes. It is tested first because calling an
// empty std::function throws.
void LeaveAndReturn(TimeDevice& d, TimeSpan away, const std::function<void()>& whileAway = {}) {
    d.g().Focus(false);
    d.Pass(away);
    if (whileAway) whileAway();
    d.Sync();
    d.g().Focus(true);
    d.g().StepSeconds(0.3);
}

// A scenario scripts the device's days in live, then states whether the check must have caught the
// player and how many chocos are left. For honest players that number is the real time away in
// minutes divided by five, at most 10.
struct Scenario {
    const char* what;
    std::function<void(TimeDevice&)> live;
    bool caught;
    int32_t chocos;  // after the last check
};

// The honest scenarios disturb the connection, the zone, the server or a constant clock error. In
// the cheating ones the device's clock jumps by a day between two checks.
TEST(ClockGuard, HonestPlayersAreNeverFlaggedAndCheatsAre) {
    const Scenario scenarios[] = {
        {"away 2 h, offline in between, then online",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Hours(1));
             d.online = false;
             d.Launch();
             d.Quit();
             // Two hours would earn 24 chocos, so the stock stops at 10.
             d.Pass(Hours(1));
             d.online = true;
             d.Launch();
         },
         false, 10},
        {"away 3 days, online",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Days(3));
             d.Launch();
         },
         false, 10},
        {"a flight into another time zone",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(30));
             // The zone moves nine hours but only 30 minutes pass, so six chocos are due. Counting
             // the local time would fill the stock.
             d.zoneOffset = Hours(9);
             d.Launch();
         },
         false, 6},
        {"the server 2 s off, a launch and a return",
         [](TimeDevice& d) {
             d.serverError = TimeSpan::FromSeconds(2);
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(20));
             d.Launch();
             LeaveAndReturn(d, Minutes(10));
         },
         // The energy counts the device's own time: 30 minutes, six chocos.
         false, 6},
        {"minimised for 10 minutes during a run",
         [](TimeDevice& d) {
             GameHarness& g = FirstLaunchWithNoChocos(d);
             // One choco pays for the run, and the ten minutes away bring two. The cached count is
             // set as well, so that it agrees with the stock.
             g.ses().choco = g.ses().cachedChocoAmount = 1;
             g.CompleteTutorial();
             // A failed ASSERT inside a lambda leaves only the lambda, so the checks in the loop
             // below still run.
             ASSERT_TRUE(g.StartRun());
             LeaveAndReturn(d, Minutes(10));
             EXPECT_TRUE(g.gm().IsGamePaused()) << "leaving pauses the run";
         },
         false, 2},
        {"a server far in the future once, at a launch",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(10));
             // One absurd answer must neither flag the player nor add chocos: 10 + 10 minutes give
             // four. The next launch hears a sensible time again and must not take the drop back
             // as cheating.
             d.serverSays = "01-01-2100/00:00:00";
             d.Launch();
             d.Quit();
             d.Pass(Minutes(10));
             d.serverSays.reset();
             d.Launch();
         },
         false, 4},
        {"a server two hours ahead once",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(10));
             // The error lasts through a launch and a return, then goes away. Both the jump ahead
             // and the jump back must pass unflagged, and 10 + 5 + 5 + 5 minutes give five chocos.
             d.serverError = Hours(2);
             d.Launch();
             LeaveAndReturn(d, Minutes(5));
             d.serverError = TimeSpan{};
             LeaveAndReturn(d, Minutes(5));
             d.Quit();
             d.Pass(Minutes(5));
             d.Launch();
         },
         false, 5},
        {"a device 90 s slow, relaunched 10 s later and returned to",
         [](TimeDevice& d) {
             // A clock that is wrong by the same amount throughout still measures spans correctly:
             // 10 s + 10 min = 610 s, two chocos and 10 s over.
             d.clockSkew = TimeSpan::FromSeconds(-90);
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(TimeSpan::FromSeconds(10));
             d.Launch();
             LeaveAndReturn(d, Minutes(10));
         },
         false, 2},
        {"clock set back a day",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(1));
             // A negative span built from ticks puts the clock a day behind. No time is gained by
             // it, so the stock stays at 0, but the player is still caught.
             d.clockSkew = TimeSpan{-Days(1).ticks};
             d.Launch();
         },
         true, 0},
        {"clock set a day ahead while offline",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             d.Quit();
             d.Pass(Minutes(5));
             // The offline launch has no server to compare with, so the day ahead fills the stock.
             // The player is caught once a launch is online, and the expected 10 shows that the
             // chocos are kept.
             d.clockSkew = Days(1);
             d.online = false;
             d.Launch();
             d.Quit();
             d.Pass(Minutes(5));
             d.online = true;
             d.Launch();
         },
         true, 10},
        {"clock set ahead while away from the running game",
         [](TimeDevice& d) {
             FirstLaunchWithNoChocos(d);
             // No relaunch here: the return of focus alone has to run the check, open the warning
             // window and leave totalWhileOffline at zero.
             LeaveAndReturn(d, Minutes(5), [&d] { d.clockSkew = Days(1); });
             EXPECT_TRUE(d.g().ses().isWarningOpen);
             EXPECT_TRUE(d.g().Shown("Canvas/Windows/TimeWarningWindow"));
             EXPECT_EQ(d.g().ses().totalWhileOffline, TimeSpan{});
         },
         true, 10},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.what);
        // A new device for each scenario, so that clock, zone and server settings start afresh.
        TimeDevice d;
        sc.live(d);
        // Fetched from the device after the scenario has run, because most scenarios quit and
        // launch again.
        SessionManager& s = d.g().ses();
        // A strike may already have been counted by the menu, which clears the flag.
        const bool caught = s.isFlagged || s.warningCount > 0;
        EXPECT_EQ(caught, sc.caught)
            << "flagged " << s.isFlagged << ", warnings " << s.warningCount;
        if (!sc.caught) {
            EXPECT_EQ(s.warningCount, 0);
        }
        EXPECT_EQ(s.choco, sc.chocos);
    }
}

}  // namespace
