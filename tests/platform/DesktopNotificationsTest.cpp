// The desktop's reminders: kept in the data folder, shown when due while the game is away, lost
// only for a channel nobody made, and logged when no notification service (or no library for
// it) is there.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/notify/DesktopNotifications.h"
#include "platform/notify/NotifyLibrary.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// What the popup was asked to show. Test and popup share it, because the popup itself is handed
// over to DesktopNotifications and the test keeps no pointer to it.
struct Shown {
    std::vector<std::string> titles;
    bool answer = true;
};

// Stands in for the desktop's bubble and notes each title it shows, so a test can see which
// reminders came up and in what order.
class PopupDouble : public DesktopPopup {
  public:
    explicit PopupDouble(std::shared_ptr<Shown> shown) : shown_(std::move(shown)) {}
    bool Show(const std::string& title, const std::string&, const std::string&,
              std::string& error) override {
        if (!shown_->answer) {
            error = "no service";
            return false;
        }
        shown_->titles.push_back(title);
        return true;
    }

  private:
    std::shared_ptr<Shown> shown_;
};

// A fixed moment that due times and deliveries are both counted from, so the results do not depend
// on when the tests run.
const DateTime kNow{DateTime::UnixEpochTicks + TimeSpan::FromSeconds(1'800'000'000).ticks,
                    DateTimeKind::Local};

// A reminder due the given number of seconds after kNow. The default channel is the one the tests
// register; another name gives a reminder whose channel is unknown.
LocalNotification At(const char* title, int64_t inSeconds, const char* channel = "notification") {
    LocalNotification n;
    n.title = title;
    n.text = "text";
    n.fireTime = kNow + TimeSpan::FromSeconds(inSeconds);
    n.channel = channel;
    return n;
}

TEST(DesktopNotifications, DueRemindersAreShownOnlyWhileTheGameIsAway) {
    TempFolder f;
    auto shown = std::make_shared<Shown>();
    DesktopNotifications n(f.str(), std::make_unique<PopupDouble>(shown));
    n.RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
    n.Schedule(At("soon", 60));
    n.Schedule(At("later", 3600));
    // At 120 seconds "soon" (60) is due and "later" (3600) is not. With the game in front nothing
    // is shown, yet "soon" has to stay pending, since the next call expects to show it.
    n.Deliver(kNow + TimeSpan::FromSeconds(120), true);
    EXPECT_TRUE(shown->titles.empty()) << "in front of the game, no bubble";
    n.Deliver(kNow + TimeSpan::FromSeconds(120), false);
    EXPECT_EQ(shown->titles, std::vector<std::string>{"soon"});
    // Only "later" is left: a shown reminder leaves the list, which is why the delivery ten
    // seconds on adds no second bubble.
    ASSERT_EQ(n.pending().size(), 1u);
    n.Deliver(kNow + TimeSpan::FromSeconds(130), false);
    EXPECT_EQ(shown->titles.size(), 1u) << "each reminder once";
}

TEST(DesktopNotifications, ThePendingListIsAFileThatOutlastsTheGame) {
    TempFolder f;
    {
        // The inner scope ends this instance before the file is read, so the checks below see only
        // what it left on disk. No popup is needed, as nothing is delivered.
        DesktopNotifications n(f.str(), nullptr);
        n.RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
        n.Schedule(At("Please come back!", 7 * 86400));
    }
    std::ifstream in(f / "reminders.json");
    auto j = nlohmann::json::parse(in);
    ASSERT_EQ(j["pending"].size(), 1u);
    EXPECT_EQ(j["pending"][0]["title"], "Please come back!");
    EXPECT_EQ(j["pending"][0]["channel"], "notification");

    DesktopNotifications again(f.str(), nullptr);
    ASSERT_EQ(again.pending().size(), 1u);
    // The due time must survive the trip through the file exactly: 7 * 86400 = 604800 seconds
    // after kNow.
    EXPECT_EQ(again.pending()[0].fireTime, kNow + TimeSpan::FromSeconds(7 * 86400));
    again.CancelAll();
    // A further instance reads the file afresh, which shows that CancelAll emptied the stored list
    // and not just the one in memory.
    EXPECT_TRUE(DesktopNotifications(f.str(), nullptr).pending().empty());
}

// The game cancels its reminders at every start: with none pending and none on file that is
// no change, and nothing is written; a list the game cannot read is still replaced.
TEST(DesktopNotifications, CancellingWhatIsNotThereWritesNothingButAnUnreadableListIsReplaced) {
    TempFolder f;
    const auto list = f / "reminders.json";
    DesktopNotifications(f.str(), nullptr).CancelAll();
    EXPECT_FALSE(std::filesystem::exists(list));
    // The unnamed stream closes at the end of the statement, so the broken text is on disk before
    // the next instance looks for it.
    std::ofstream(list) << "{not json";
    DesktopNotifications(f.str(), nullptr).CancelAll();
    std::ifstream in(list);
    // With exceptions turned off, text that is not JSON comes back as a discarded value, so an
    // unreplaced list fails the assertion below instead of throwing.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_TRUE(j["pending"].empty());
}

TEST(DesktopNotifications, AReminderForAnUnregisteredChannelIsDroppedAndLogged) {
    TempFolder f;
    LogCapture log;
    DesktopNotifications n(f.str(), nullptr);
    // Nothing has registered "dailyreward", so the reminder is turned away when it is scheduled,
    // before any delivery.
    n.Schedule(At("Daily Reward is now available", 60, "dailyreward"));
    EXPECT_TRUE(n.pending().empty());
    EXPECT_TRUE(
        log.Contains("Reminder \"Daily Reward is now available\" is for the unregistered channel "
                     "\"dailyreward\" and is dropped"));
}

TEST(DesktopNotifications, WithoutANotificationServiceTheReminderIsLoggedAndTheGameGoesOn) {
    TempFolder f;
    LogCapture log;
    // The real bubble, on a machine with no notification service to answer it.
    DesktopNotifications n(f.str(), std::make_unique<LibnotifyPopup>());
    n.RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
    n.Schedule(At("Your Magic Wheel is ready!", 10));
    n.Deliver(kNow + TimeSpan::FromSeconds(11), false);
    bool logged = false;
    // The line has to begin with the reminder's title; a mention further along does not count.
    for (const auto& line : log.Lines())
        logged = logged || line.text.find("Reminder \"Your Magic Wheel is ready!\"") == 0;
    EXPECT_TRUE(logged);
    // A reminder that could not be shown is still used up, so it is not tried again at each
    // delivery.
    EXPECT_TRUE(n.pending().empty());
}

}  // namespace

namespace {

// At namespace scope because the opener is passed as a plain function pointer, which cannot carry
// state of its own.
std::atomic<int> notifyOpenings{0};

// Fails the way dlopen does, with null, and counts the attempts.
void* RefusedOpen(const char*, int) {
    ++notifyOpenings;
    return nullptr;
}

TEST(DesktopNotifications, WithoutTheLibraryEachDueReminderIsLoggedAndSkipped) {
    TempFolder f;
    LogCapture log;
    // The counter outlives the test, so it is set back for a repeated run in the same process.
    notifyOpenings = 0;
    NotifyLibrary missing("libvelmora-no-such-notify.so.4", &RefusedOpen);
    DesktopNotifications n(f.str(), std::make_unique<LibnotifyPopup>(missing));
    n.RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
    n.Schedule(At("Your Magic Wheel is ready!", 10));
    n.Schedule(At("Daily Reward is now available", 20));
    // Both reminders are due at 30 seconds, but the game is in front, so no bubble is wanted and
    // the library must not be opened.
    n.Deliver(kNow + TimeSpan::FromSeconds(30), true);
    EXPECT_EQ(notifyOpenings, 0) << "the library is wanted only for a bubble";

    n.Deliver(kNow + TimeSpan::FromSeconds(30), false);
    // Two reminders came due and one opening was tried: the failure is remembered for the second.
    EXPECT_EQ(notifyOpenings, 1) << "tried once, not once a reminder";
    int skipped = 0;
    int libraryLines = 0;
    // Two kinds of line are counted apart: one for each skipped reminder, and a single one saying
    // that the library is missing.
    for (const auto& line : log.Lines()) {
        skipped += line.text.find(
                       "came due but the desktop could not show it (the notification "
                       "library is missing (libvelmora-no-such-notify.so.4") != std::string::npos;
        libraryLines += line.text.find("Reminders cannot be shown on the desktop") == 0;
    }
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(libraryLines, 1);
    EXPECT_TRUE(n.pending().empty());
    EXPECT_TRUE(DesktopNotifications(f.str(), nullptr).pending().empty()) << "and not kept";
}

}  // namespace
