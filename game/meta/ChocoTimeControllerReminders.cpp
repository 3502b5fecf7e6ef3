// ChocoTimeController: the reminders scheduled each time the player leaves the game. They are all
// cancelled by the next start-up check, so only those of the last departure can fire, and none
// while the game is in use.
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "platform/notify/LocalNotifications.h"

namespace velmora {

namespace {

constexpr int64_t kTicksPerHour = 3600 * TimeSpan::TicksPerSecond;

// The daily reward was claimed the day before (by the calendar of the UTC clock).
bool ClaimedYesterday(DateTime utcNow, DateTime lastClaimed) {
    const CalendarTime now = ToCalendar(utcNow);
    const CalendarTime claimed = ToCalendar(lastClaimed);
    return (now.year - claimed.year == 1 && claimed.month == 12 && DayOfYear(lastClaimed) > 364) ||
           DayOfYear(utcNow) - DayOfYear(lastClaimed) == 1;
}

LocalNotification Reminder(const char* title, const char* text, DateTime fireTime,
                           const char* channel) {
    LocalNotification n;
    n.title = title;
    n.text = text;
    n.fireTime = fireTime;
    n.fireTime.kind = DateTimeKind::Local;
    n.smallIcon = "small_icon";
    n.largeIcon = "large_icon";
    n.channel = channel;
    return n;
}

}  // namespace

void ChocoTimeController::ScheduleReminders() {
    LocalNotifications* n = notifications_.get();
    SessionManager* ses = sesMan.Get();
    if (!n || !ses) return;
    n->RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
    // The daily reminder has a channel of its own; unregistered, it would never be shown.
    n->RegisterChannel({"dailyreward", "Daily Reward Channel", ChannelImportance::High, "None"});

    const DateTime local = DeviceLocalNow();
    const DateTime utc = DeviceUtcNow();
    n->Schedule(Reminder(
        "Your Magic Wheel is ready!", "Win lots of prizes!",
        local + TimeSpan::FromSeconds(int64_t{kHourlyRewardSeconds} - ses->passedTimeForHR),
        "notification"));
    if (ClaimedYesterday(utc, ses->lastClaimed)) {
        // The device's offset from UTC in whole hours, with its sign.
        const int64_t offsetHours = DeviceUtcOffset().ticks / kTicksPerHour % 24;
        n->Schedule(Reminder("Daily Reward is now available", "Claim now and get a great prize!",
                             ses->lastClaimed + TimeSpan{(24 + offsetHours) * kTicksPerHour},
                             "dailyreward"));
    }
    n->Schedule(Reminder("Please come back!", "Bob and his wafer are waiting for you...",
                         local + TimeSpan::FromSeconds(7 * 86400), "notification"));
}

}  // namespace velmora
