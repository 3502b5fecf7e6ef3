#pragma once
// LocalNotifications: reminders the device shows at a given moment, even when the game is not in
// front: register a channel, schedule, cancel all.
#include <string>

#include "engine/core/DateTime.h"

namespace velmora {

enum class ChannelImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    ChannelImportance importance = ChannelImportance::Default;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;  // on the device's local clock
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;  // id of a registered channel
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // Shows the reminders that have come due by `localNow`; a phone does this on its own, the
    // desktop needs the game's frame to do it while the game runs out of focus.
    virtual void Deliver(DateTime localNow, bool gameInFocus) = 0;
};

}  // namespace velmora
