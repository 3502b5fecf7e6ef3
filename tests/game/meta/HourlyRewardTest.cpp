// The hourly reward (its countdown, when it becomes claimable, the claim online and offline) and
// the reminders scheduled when the player leaves the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kHourly = "Canvas/Menu/Buttons/HourlyReward";
constexpr const char* kWheel = "Canvas/Windows/MagicWheelWindow";

TimeSpan Hours(int64_t h) {
    return TimeSpan::FromSeconds(h * 3600);
}

// A launched game whose last claim was five hours ago, with the menu in.
void ClaimableAfterLaunch(GameHarness& g) {
    g.Settle();
    g.ses().lastHRClaimed = g.now() - Hours(5);
    g.StepSeconds(1.2);
}

TEST(HourlyReward, BecomesClaimableOnlyWhileOnline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        GameHarness::Options o;
        o.serverReachable = online;
        GameHarness g(o);
        ClaimableAfterLaunch(g);
        EXPECT_EQ(g.ses().isHourlyRewardAvailable, online);
        EXPECT_EQ(g.Label(kHourly), online ? "CLAIM NOW!" : "no connection...");
        // The press feedback and the colours say whether it can be claimed.
        GameObject* button = g.run().Find(kHourly);
        EXPECT_EQ(button->GetComponent<ButtonBehaviour>()->enabled(), online);
        EXPECT_EQ(button->GetComponent<Image>()->color,
                  online ? g.ctc().availableColor : g.ctc().unavailableColor);
        // Without server time at launch the countdown does not even start in this app life.
        EXPECT_EQ(g.ses().passedTimeForHR, online ? 5 * 3600 : 0);
    }
}

TEST(HourlyReward, AfterAnOfflineLaunchTheFirstAnswerFromTheServerStartsTheCountdown) {
    GameHarness g;  // the server does not answer at launch
    g.Settle();
    g.ses().lastHRClaimed = g.now() - Hours(1);
    g.StepSeconds(1.2);
    ASSERT_EQ(g.Label(kHourly), "no connection...");
    // Back to the game once the server answers again: the button counts down, for good.
    g.server().Reachable(true);
    g.Focus(false);
    g.Focus(true);
    g.StepSeconds(0.3);
    EXPECT_TRUE(g.ctc().isCurrentlyOnline);
    g.StepSeconds(1.1);
    EXPECT_EQ(g.ses().passedTimeForHR, 3600);  // the test's clock stands still
    EXPECT_EQ(g.Label(kHourly), "03 : 00 : 00");
    // The claim then comes due as on any online day.
    g.ses().lastHRClaimed = g.now() - Hours(5);
    g.StepSeconds(1.1);
    EXPECT_EQ(g.Label(kHourly), "CLAIM NOW!");
    EXPECT_TRUE(g.ses().isHourlyRewardAvailable);
}

TEST(HourlyReward, AClaimOnlineOpensTheWheelWithOneSpin) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    ClaimableAfterLaunch(g);
    ASSERT_TRUE(g.ses().isHourlyRewardAvailable);
    g.ses().availableSpins = 3;
    g.server().offset = TimeSpan::FromSeconds(1);
    ASSERT_TRUE(g.Click(kHourly));
    g.StepSeconds(0.3);
    EXPECT_EQ(g.ses().availableSpins, 1) << "set, not added";
    EXPECT_TRUE(g.Shown(kWheel));
    // The wheel is ready for its free spin: the count, the swipe hint, no buying, no leaving.
    EXPECT_EQ(g.Label("Canvas/Windows/MagicWheelWindow/Panel/Spins/Badge/Count"), "1");
    EXPECT_TRUE(g.Shown("Canvas/Windows/MagicWheelWindow/Panel/SwipeArea/Hint"));
    EXPECT_FALSE(g.Shown("Canvas/Windows/MagicWheelWindow/Panel/AddSpins"));
    EXPECT_FALSE(g.Shown("Canvas/Windows/MagicWheelWindow/Panel/Close"));
    EXPECT_FALSE(g.Shown("Canvas/Windows/LoadingScreen"));
    EXPECT_FALSE(g.ses().isHourlyRewardAvailable);
    EXPECT_EQ(g.ses().lastHRClaimed, g.now() + TimeSpan::FromSeconds(1)) << "the server's time";
    g.StepSeconds(1.1);
    EXPECT_EQ(g.Label(kHourly), "04 : 00 : 01") << "counted from the server's time, 1 s ahead";
}

TEST(HourlyReward, AClaimThatCannotReachTheServerKeepsTheReward) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    ClaimableAfterLaunch(g);
    ASSERT_TRUE(g.ses().isHourlyRewardAvailable);
    g.server().Reachable(false);
    const DateTime claimedBefore = g.ses().lastHRClaimed;
    ASSERT_TRUE(g.Click(kHourly));
    g.StepSeconds(0.3);
    EXPECT_EQ(g.Label(kHourly), "no connection...");
    EXPECT_FALSE(g.ctc().isCurrentlyOnline);
    EXPECT_TRUE(g.ses().isHourlyRewardAvailable) << "the next press tries again";
    EXPECT_FALSE(g.Shown(kWheel));
    EXPECT_EQ(g.ses().lastHRClaimed, claimedBefore);

    g.server().Reachable(true);
    ASSERT_TRUE(g.Click(kHourly));
    g.StepSeconds(0.3);
    EXPECT_TRUE(g.Shown(kWheel));
}

TEST(HourlyReward, PressesWhileNotClaimableDoNothing) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.Settle();
    g.StepSeconds(0.5);
    const int before = g.server().timeRequests;
    ASSERT_TRUE(g.Click(kHourly));
    g.StepSeconds(0.3);
    EXPECT_EQ(g.server().timeRequests, before);
    EXPECT_FALSE(g.Shown(kWheel));
}

struct Leaving {
    const char* what;
    TimeSpan sinceDailyClaim;
    size_t reminders;
};

TEST(Reminders, LeavingSchedulesTheWheelTheComeBackAndTheDailyAfterAClaimYesterday) {
    for (const Leaving& c :
         {Leaving{"claimed yesterday", Hours(24), 3},
          Leaving{"claimed three days ago", Hours(72), 2}, Leaving{"claimed today", Hours(1), 2}}) {
        SCOPED_TRACE(c.what);
        GameHarness::Options o;
        o.serverReachable = true;
        o.zoneOffset = Hours(-5);
        GameHarness g(o);
        g.Settle();
        g.ses().lastClaimed = g.now() - c.sinceDailyClaim;
        g.ses().passedTimeForHR = 4000;
        g.Focus(false);
        const auto& r = g.reminders().scheduled;
        ASSERT_EQ(r.size(), c.reminders);
        const DateTime local = g.clock().LocalNow();
        EXPECT_EQ(r.front().title, "Your Magic Wheel is ready!");
        EXPECT_EQ(r.front().text, "Win lots of prizes!");
        EXPECT_EQ(r.front().channel, "notification");
        EXPECT_EQ(r.front().smallIcon, "small_icon");
        EXPECT_EQ(r.front().largeIcon, "large_icon");
        EXPECT_EQ(r.front().fireTime, local + TimeSpan::FromSeconds(14400 - 4000));
        EXPECT_EQ(r.back().title, "Please come back!");
        EXPECT_EQ(r.back().text, "Bob and his wafer are waiting for you...");
        EXPECT_EQ(r.back().fireTime, local + Hours(7 * 24));
        if (c.reminders == 3) {
            EXPECT_EQ(r[1].title, "Daily Reward is now available");
            EXPECT_EQ(r[1].text, "Claim now and get a great prize!");
            EXPECT_EQ(r[1].channel, "dailyreward");
            EXPECT_EQ(r[1].fireTime, g.ses().lastClaimed + Hours(24 - 5));
        }
        // Both channels exist, so no reminder goes to a channel nobody made.
        ASSERT_GE(g.reminders().channels.size(), 2u);
        EXPECT_EQ(g.reminders().channels[0].id, "notification");
        EXPECT_EQ(g.reminders().channels[0].name, "Regular Channel");
        EXPECT_EQ(g.reminders().channels[1].id, "dailyreward");

        g.Focus(true);
        g.StepSeconds(0.3);
        EXPECT_TRUE(g.reminders().scheduled.empty()) << "the return cancels them";
    }
}

// The machine's own clock in the zone TZ names, for as long as it lives.
class InZone {
  public:
    explicit InZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) old_ = was;
        had_ = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

  private:
    std::string old_;
    bool had_ = false;
};

TEST(Reminders, TheDailyReminderKeepsTheWholeHoursOfARealZone) {
    // On a real clock time moves between two readings, so the offset must come from one.
    struct Zone {
        const char* tz;
        int64_t hours;
    };
    for (const Zone& z : {Zone{"Asia/Tokyo", 9}, Zone{"Asia/Kolkata", 5}, Zone{"UTC", 0},
                          Zone{"America/Sao_Paulo", -3}, Zone{"Pacific/Kiritimati", 14}}) {
        SCOPED_TRACE(z.tz);
        InZone zone(z.tz);
        GameHarness::Options o;
        o.deviceClock = std::make_shared<SystemDeviceClock>();
        GameHarness g(o);
        g.Settle();
        for (int leaving = 0; leaving < 20; ++leaving) {
            g.ses().lastClaimed = DateTime::UtcNow() - Hours(24);
            g.Focus(false);
            const auto& r = g.reminders().scheduled;
            ASSERT_EQ(r.size(), 3u);
            // Hours from the claim to the reminder: a day, and the zone's whole hours.
            EXPECT_EQ((r[1].fireTime - g.ses().lastClaimed).ticks, Hours(24 + z.hours).ticks);
            g.Focus(true);
            g.StepSeconds(0.3);
        }
    }
}

TEST(Reminders, FocusChangesBeforeTheFirstCheckDoNothing) {
    GameHarness g;
    g.Focus(false);
    EXPECT_TRUE(g.reminders().scheduled.empty());
    g.Focus(true);
    g.Settle();
    EXPECT_EQ(g.reminders().cancelCount, 1) << "only the launch's own check ran";
}

TEST(Reminders, LeavingPausesARunningRunButNotTheRevivePromptOrGameOver) {
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        GameHarness g;
        ASSERT_TRUE(g.StartRunOnClearCourse());
        if (phase == 1) g.gm().isReviving = true;
        if (phase == 2) g.gm().isGameOver = true;
        g.Focus(false);
        g.StepFrames(2);
        EXPECT_EQ(g.Shown(paths::PauseWindow), phase == 0);
    }
}

}  // namespace
