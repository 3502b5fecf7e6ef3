// The developer's hooks; their buttons are on the title of development builds only, so the
// hooks are called as the buttons call them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TestServices.h"

namespace velmora::test {
namespace {

TEST(DeveloperHooks, TopUpReminderTryAndWheelRequest) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    SessionManager& s = game.ses();
    // Seven chocos are taken first so that the refill has something to add; the cap then shows as
    // choco equal to maxChoco, while the same call adds 20 cupcakes to the 5.
    s.ChocoAdjust(-7);
    s.cupcake = 5;
    game.gm().RefillChocoOnClick();
    EXPECT_EQ(s.choco, s.maxChoco) << "capped";
    EXPECT_EQ(s.cupcake, 25);

    RecordingNotifications& reminders = game.reminders();
    // Whatever the launch registered or scheduled is dropped here, so the counts of one below
    // belong to the hook alone.
    reminders.scheduled.clear();
    reminders.channels.clear();
    game.gm().NotificationTest();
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
    // The reminder is set a minute ahead by the device's local clock, so the difference is taken
    // against that same clock.
    EXPECT_EQ((n.fireTime - game.gm().ctc->DeviceLocalNow()).WholeSeconds(), 60);

    game.gm().CancelAllNotifTest();
    EXPECT_TRUE(reminders.scheduled.empty());

    // Despite its name the hook leaves the wheel window shut; its log line is all there is to see.
    LogCapture log;
    game.gm().OpenWheel();
    EXPECT_TRUE(log.Contains("Notification Request Sent!"));
    EXPECT_FALSE(game.Shown(paths::MagicWheelWindow)) << "and does nothing else";
}

TEST(DeveloperHooks, TheButtonsCallTheHooks) {
#ifdef NDEBUG
    // The skip leaves the test at once, so in a build with NDEBUG nothing looks for the missing
    // buttons.
    GTEST_SKIP() << "the developer's buttons are in development builds only";
#endif
    GameHarness game;
    game.Settle();
    // Without chocos spent beforehand, the refill button would change nothing and the check would
    // pass even if the click did no work.
    game.ses().ChocoAdjust(-3);
    ASSERT_TRUE(game.Click("Canvas/DeveloperTools/RefillChoco"));
    EXPECT_EQ(game.ses().choco, game.ses().maxChoco);
    ASSERT_TRUE(game.Click("Canvas/DeveloperTools/NotificationTest"));
    EXPECT_EQ(game.reminders().scheduled.size(), 1u);
}

}  // namespace
}  // namespace velmora::test
