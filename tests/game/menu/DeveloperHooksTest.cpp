// The developer's buttons on the title of a development build.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TestServices.h"

namespace velmora::test {
namespace {

constexpr const char* kTools = "Canvas/DeveloperTools/";

TEST(DeveloperHooks, TopUpReminderTryAndWheelRequest) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    SessionManager& s = game.ses();
    s.ChocoAdjust(-7);
    s.cupcake = 5;
    ASSERT_TRUE(game.Click(std::string(kTools) + "RefillChoco"));
    EXPECT_EQ(s.choco, s.maxChoco) << "capped";
    EXPECT_EQ(s.cupcake, 25);

    RecordingNotifications& reminders = game.reminders();
    reminders.scheduled.clear();
    reminders.channels.clear();
    ASSERT_TRUE(game.Click(std::string(kTools) + "NotificationTest"));
    ASSERT_EQ(reminders.channels.size(), 1u);
    EXPECT_EQ(reminders.channels[0].id, "test");
    EXPECT_EQ(reminders.channels[0].name, "Reward Reminder");
    EXPECT_EQ(reminders.channels[0].importance, ChannelImportance::High);
    EXPECT_EQ(reminders.channels[0].description, "None");
    ASSERT_EQ(reminders.scheduled.size(), 1u);
    const LocalNotification& n = reminders.scheduled[0];
    EXPECT_EQ(n.title, "Daily Reward is now available");
    EXPECT_EQ(n.text, "Claim now and get a great prize!");
    EXPECT_EQ(n.smallIcon, "small_icon");
    EXPECT_EQ(n.largeIcon, "large_icon");
    EXPECT_EQ(n.channel, "test");
    EXPECT_EQ((n.fireTime - game.gm().ctc->DeviceLocalNow()).WholeSeconds(), 60);

    ASSERT_TRUE(game.Click(std::string(kTools) + "CancelAllNotif"));
    EXPECT_TRUE(reminders.scheduled.empty());

    LogCapture log;
    ASSERT_TRUE(game.Click(std::string(kTools) + "OpenWheel"));
    EXPECT_TRUE(log.Contains("Notification Request Sent!"));
    EXPECT_FALSE(game.Shown(paths::MagicWheelWindow)) << "and does nothing else";
}

}  // namespace
}  // namespace velmora::test
