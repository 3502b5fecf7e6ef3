// The start-up check at a launch: what the first launch records, the offline road, every way the
// time server's answer can fail, and the version check.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Launches the game against a simulated time server and checks what the start-up check leaves in
// the session, the log, the save folder and the menu. Settle carries a launch through the check,
// so server answers and the app version are set before it is called. With server time the check
// goes on to the version request; without it the game takes the offline road and still finishes
// starting. The last test reads the server's replies directly through the parsers. The helper
// finds a piece of text anywhere in a log line.
bool Logged(const LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(StartUpCheck, FirstLaunchWithServerTimeRecordsEverything) {
    LogCapture log;
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.Settle();
    SessionManager& s = g.ses();
    EXPECT_TRUE(g.ctc().isGameInitialized);
    EXPECT_TRUE(g.ctc().isCurrentlyOnline);
    EXPECT_TRUE(log.Contains("No Save Data"));
    EXPECT_TRUE(log.Contains("No Data"));
    EXPECT_TRUE(log.Contains(FormatDateTime(g.now()) + "recorded start time check"));
    EXPECT_EQ(s.choco, s.maxChoco);
    // The countdown starts at the first launch, so the reward is not available yet.
    EXPECT_EQ(s.lastHRClaimed, g.now()) << "the hourly reward comes due 14400 s from now";
    EXPECT_FALSE(s.isHourlyRewardAvailable);
    EXPECT_EQ(g.server().versionRequests, 1);
    EXPECT_EQ(s.timesOpened, 1);
    EXPECT_EQ(s.lastOnline, s.appStart);
    EXPECT_TRUE(s.allowDailyReward);
    EXPECT_FALSE(s.isFlagged);
    g.FlushSaves();
    EXPECT_TRUE(std::filesystem::exists(g.dataFolder() + "/player.sdat"));
    EXPECT_EQ(g.server().timeRequests, 2) << "the time manager's own fetch and the check's";
    // The label is looked at after a little more than a second, which gives the menu's countdown
    // time to write it.
    g.StepSeconds(1.1);
    EXPECT_EQ(g.Label("Canvas/Menu/Buttons/HourlyReward"), "04 : 00 : 00");
    // Jumps the clock so that 3725 of the 14400 seconds are left. That is 1 hour, 2 minutes and 5
    // seconds, a value that tests each field and its leading zero.
    g.now() = g.now() + TimeSpan::FromSeconds(14400 - 3725);
    g.StepSeconds(1);
    EXPECT_EQ(g.Label("Canvas/Menu/Buttons/HourlyReward"), "01 : 02 : 05");
    EXPECT_EQ(s.passedTimeForHR, 14400 - 3725);
}

TEST(StartUpCheck, EveryFailedTimeAnswerTakesTheOfflineRoad) {
    // Four different failures: no connection, an error status, an empty body and a body that is no
    // time. They must look the same to the rest of the game.
    const TestTimeServer::Answer answers[] = {
        TestTimeServer::Answer::Unreachable, TestTimeServer::Answer::Status500,
        TestTimeServer::Answer::Empty, TestTimeServer::Answer::Garbage};
    for (auto answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        GameHarness g;
        g.server().timeAnswer = answer;
        g.Settle();
        ChocoTimeController& c = g.ctc();
        EXPECT_TRUE(g.timeManager().isNotConnected);
        EXPECT_TRUE(g.timeManager().isCheckingDone);
        // Done and not connected are separate flags. The check waits for an answer of some kind,
        // and a failed one has to end that wait too.
        EXPECT_TRUE(c.isGameInitialized) << "the check does not wait for ever";
        EXPECT_FALSE(c.isCurrentlyOnline);
        EXPECT_FALSE(g.ses().allowDailyReward);
        EXPECT_EQ(g.ses().timesOpened, 1);
        EXPECT_EQ(g.server().versionRequests, 0) << "no version check without server time";
        EXPECT_EQ(g.Label("Canvas/Menu/Buttons/HourlyReward"), "no connection...");
        // The text must still be there after the menu has had time to refresh; a countdown would
        // have no server time to count from.
        g.StepSeconds(2);
        EXPECT_EQ(g.Label("Canvas/Menu/Buttons/HourlyReward"), "no connection...");
    }
}

TEST(StartUpCheck, VersionCheckComparesEachNumberOnItsOwn) {
    // An update is due as soon as one of the three numbers is larger on the server, without regard
    // to the ones before it. A reply without three numbers is an error, and then no update is
    // reported.
    struct Case {
        const char* web;
        TestTimeServer::Answer answer;
        bool updateDue;
        bool error;
    } cases[] = {
        {"1.2.9", TestTimeServer::Answer::Time, true, false},  // 9 > 0, although 2 < 3
        {"1.3.0", TestTimeServer::Answer::Time, false, false},
        {"2.0.0", TestTimeServer::Answer::Time, true, false},
        {"1.3", TestTimeServer::Answer::Time, false, true},
        {"", TestTimeServer::Answer::Garbage, false, true},
        {"", TestTimeServer::Answer::Status500, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.web);
        LogCapture log;
        GameHarness::Options o;
        o.serverReachable = true;
        GameHarness g(o);
        // Set before Settle, because the check compares the versions during it.
        g.scene().application().version = "1.3.0";
        g.server().version = c.web;
        g.server().versionAnswer = c.answer;
        g.Settle();
        EXPECT_EQ(g.ses().isUpdateDue, c.updateDue);
        EXPECT_EQ(g.Shown("Canvas/Windows/VersionUpdateWindow"), c.updateDue);
        EXPECT_EQ(log.Contains("Version error!"), c.error);
        EXPECT_TRUE(g.ctc().isGameInitialized) << "the check finishes whatever the answer";
        EXPECT_EQ(g.ses().timesOpened, 1);
        if (c.updateDue) {
            // The installed version is stored with the finding, so a later offline launch can tell
            // whether it still applies.
            EXPECT_EQ(g.ses().lastRecordedVersion, std::optional<std::string>("1.3.0"));
            EXPECT_TRUE(Logged(log, "Splitted version code : "));
            EXPECT_TRUE(log.Contains(std::string("Current version 1.3.0 Web ") + c.web));
        }
    }
}

TEST(StartUpCheck, AnOfflineLaunchStillAsksForTheUpdateFoundForThisVersion) {
    // Both passes share the folder. The second begins with the save of the first, and its online
    // launch finds the update due again.
    TempFolder folder;
    for (bool sameVersion : {true, false}) {
        SCOPED_TRACE(sameVersion);
        {
            // The inner block ends the online launch before the next one opens the same data
            // folder.
            GameHarness::Options o;
            o.dataFolder = folder.str();
            o.serverReachable = true;
            GameHarness g(o);
            g.server().version = "9.0.0";
            g.Settle();
            ASSERT_TRUE(g.ses().isUpdateDue);
        }
        GameHarness::Options o;
        o.dataFolder = folder.str();
        // This launch keeps the default server setting, which is offline, so what it knows about
        // an update comes from the save.
        GameHarness g(o);
        // Running as 9.0.0 means the update has been installed. The saved finding was made for
        // another version, so the flag is cleared and the window stays closed.
        if (!sameVersion) g.scene().application().version = "9.0.0";
        g.Settle();
        EXPECT_EQ(g.Shown("Canvas/Windows/VersionUpdateWindow"), sameVersion);
        EXPECT_EQ(g.ses().isUpdateDue, sameVersion);
    }
}

TEST(StartUpCheck, TheUpdateWindowOffersTheStorePage) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.server().version = "1.0.1";
    g.Settle();
    ASSERT_TRUE(g.Shown("Canvas/Windows/VersionUpdateWindow"));
    // One click both closes the window and opens the page; the harness records the address instead
    // of starting a browser.
    EXPECT_TRUE(g.Click("Canvas/Windows/VersionUpdateWindow/Panel/Update"));
    EXPECT_FALSE(g.Shown("Canvas/Windows/VersionUpdateWindow"));
    ASSERT_EQ(g.scene().application().openedUrls().size(), 1u);
    EXPECT_EQ(g.scene().application().openedUrls()[0], "market://details?id=game.velmora");
}

TEST(StartUpCheck, ServerRepliesAreReadStrictly) {
    // The order is month, day, year. A day of 31 in the middle place would be refused if it were
    // read as a month.
    auto t = ParseServerTime("12-31-2019/23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 2019);
    EXPECT_EQ(t->month, 12);
    EXPECT_EQ(t->day, 31);
    EXPECT_EQ(t->second, 59);
    EXPECT_TRUE(ParseServerTime("01-02-2027/03:04:05\n")) << "a closing line break is fine";
    // Leading zeros are not required; the checks are on the values and on the number of parts.
    EXPECT_TRUE(ParseServerTime("1-2-2027/3:4:5"));
    // Covers missing and surplus parts, month 13, hour 24, a minus sign, letters and a web page.
    // February 30 shows that the day is checked against its month, not just against 31.
    for (const char* bad : {"", "12-31-2019", "13-01-2020/00:00:00", "02-30-2020/00:00:00",
                            "12-31-2019/24:00:00", "12-31-2019/23:59", "a-b-c/d:e:f",
                            "12-31-2019/23:59:59/1", "-1-31-2019/23:59:59", "<html></html>"})
        EXPECT_FALSE(ParseServerTime(bad)) << bad;
    EXPECT_EQ(ParseVersion("1.3.0"), (std::array<int32_t, 3>{1, 3, 0}));
    // Exactly three plain numbers are accepted: too few, too many, a letter in place of a number
    // and a leading "v" are each refused.
    for (const char* bad : {"", "1.3", "1.3.0.1", "1.x.0", "v1.3.0"})
        EXPECT_FALSE(ParseVersion(bad)) << bad;
}

}  // namespace
