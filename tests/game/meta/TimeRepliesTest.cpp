// Time answers that are not plausible, at a launch, on a return to the game and at the hourly
// claim: none is trusted, that check or claim plays offline, and the player is neither flagged
// nor robbed of chocos or of the hourly reward; the next honest answer plays on as before.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "tests/game/meta/TimeDevice.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kHourly = "Canvas/Menu/Buttons/HourlyReward";
constexpr const char* kWheel = "Canvas/Windows/MagicWheelWindow";

std::string TimeText(DateTime t) {
    const CalendarTime c = ToCalendar(t);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d/%02d:%02d:%02d", c.month, c.day, c.year,
                  c.hour, c.minute, c.second);
    return text;
}

struct Reply {
    const char* what;
    std::function<std::string(DateTime trueNow)> body;
};

const Reply kReplies[] = {
    {"the calendar's last second", [](DateTime) { return std::string("12-31-9999/23:59:59"); }},
    {"year 1", [](DateTime) { return std::string("01-01-0001/00:00:00"); }},
    {"far in the past", [](DateTime) { return std::string("06-01-1990/12:00:00"); }},
    {"two days before the last trusted time",
     [](DateTime now) { return TimeText(now - TimeSpan::FromSeconds(2 * 86400)); }},
    {"a year ahead",
     [](DateTime now) { return TimeText(now + TimeSpan::FromSeconds(365 * 86400)); }},
    {"two hours ahead", [](DateTime now) { return TimeText(now + Hours(2)); }},
    {"a NUL inside", [](DateTime now) { return TimeText(now).insert(5, 1, '\0'); }},
    {"escape codes",
     [](DateTime) { return std::string("\x1b[2J\x1b]0;flagged\x07\r\nis Flagged"); }},
};

void Answer(TimeDevice& d, const Reply& r) {
    d.serverSays = r.body(d.trueNow);
    d.Sync();
}

void Honest(TimeDevice& d) {
    d.serverSays.reset();
    d.Sync();
}

void Return(TimeDevice& d, TimeSpan away, const Reply* reply) {
    d.g().Focus(false);
    d.Pass(away);
    if (reply)
        Answer(d, *reply);
    else
        Honest(d);
    d.g().Focus(true);
    d.g().StepSeconds(0.3);
}

// The launch after which every case starts: honest, no chocos left, the hourly reward claimed at
// this moment.
void FirstLaunch(TimeDevice& d) {
    SessionManager& s = d.Launch().ses();
    s.choco = s.cachedChocoAmount = s.cachedChocoSliderValue = 0;
    s.SavePlayer();
}

void ExpectHonestState(TimeDevice& d, int32_t chocos, const std::string& hourly) {
    SessionManager& s = d.g().ses();
    EXPECT_FALSE(s.isFlagged);
    EXPECT_EQ(s.warningCount, 0);
    EXPECT_FALSE(s.isWarningOpen);
    EXPECT_EQ(s.choco, chocos);
    const std::string label = d.g().Label(kHourly);
    EXPECT_EQ(label.substr(0, hourly.size()), hourly) << label;
}

TEST(TimeReplies, AnImplausibleAnswerAtALaunchPlaysThatLaunchOffline) {
    for (const Reply& r : kReplies) {
        SCOPED_TRACE(r.what);
        TimeDevice d;
        FirstLaunch(d);
        d.Quit();
        d.Pass(Minutes(20));
        d.serverSays = r.body(d.trueNow);
        d.Launch();
        ExpectHonestState(d, 4, "no connection...");
        EXPECT_FALSE(d.g().ctc().isCurrentlyOnline);
        d.Quit();
        d.Pass(Minutes(10));
        d.serverSays.reset();
        d.Launch();
        d.g().StepSeconds(1.1);
        // Thirty minutes of the four hours gone: the countdown shows three and a half hours.
        ExpectHonestState(d, 6, "03 : 30 : 00");
    }
}

TEST(TimeReplies, AnImplausibleAnswerOnAReturnPlaysThatReturnOffline) {
    for (const Reply& r : kReplies) {
        SCOPED_TRACE(r.what);
        TimeDevice d;
        FirstLaunch(d);
        LogCapture log;
        Return(d, Minutes(20), &r);
        ExpectHonestState(d, 4, "no connection...");
        // The answer reaches the log escaped: no line break, NUL or escape code of its own.
        for (const LogCapture::Line& line : log.Lines())
            for (const char c : line.text)
                EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20) << int(c) << " in " << line.text;
        Return(d, Minutes(10), nullptr);
        EXPECT_TRUE(d.g().ctc().isCurrentlyOnline);
        d.g().StepSeconds(1.1);
        ExpectHonestState(d, 6, "03 : 30 : 00");
    }
}

TEST(TimeReplies, AnImplausibleAnswerToTheClaimKeepsTheRewardClaimable) {
    for (const Reply& r : kReplies) {
        SCOPED_TRACE(r.what);
        TimeDevice d;
        FirstLaunch(d);
        GameHarness& g = d.g();
        g.ses().lastHRClaimed = g.now() - Hours(5);
        g.StepSeconds(1.2);
        ASSERT_EQ(g.Label(kHourly), "CLAIM NOW!");
        const DateTime claimedBefore = g.ses().lastHRClaimed;
        Answer(d, r);
        ASSERT_TRUE(g.Click(kHourly));
        g.StepSeconds(0.3);
        EXPECT_FALSE(g.Shown(kWheel));
        EXPECT_TRUE(g.ses().isHourlyRewardAvailable) << "the next press tries again";
        EXPECT_EQ(g.ses().lastHRClaimed, claimedBefore);
        ExpectHonestState(d, 0, "no connection...");
        // An honest answer claims it, and the next wait is four hours, not a year.
        Honest(d);
        ASSERT_TRUE(g.Click(kHourly));
        g.StepSeconds(0.3);
        EXPECT_TRUE(g.Shown(kWheel));
        // The failed claim left the game offline; the next check brings the countdown back.
        Return(d, Minutes(1), nullptr);
        g.StepSeconds(1.1);
        ExpectHonestState(d, 0, "03 : 59 : 00");
    }
}

}  // namespace
