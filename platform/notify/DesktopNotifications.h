#pragma once
// DesktopNotifications: the game's reminders on the desktop. The pending reminders are kept in
// "reminders.json" in the data folder, rewritten at every change, so that they can be looked at
// and outlast a crash. A reminder that comes due while the game runs out of focus is shown as a
// desktop bubble; without a notification service it is logged and the game goes on. Every call
// is logged.
#include <memory>
#include <string>
#include <vector>

#include "platform/notify/DesktopPopup.h"
#include "platform/notify/LocalNotifications.h"

namespace velmora {

class DesktopNotifications : public LocalNotifications {
  public:
    DesktopNotifications(std::string dataFolder, std::unique_ptr<DesktopPopup> popup);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void Deliver(DateTime localNow, bool gameInFocus) override;

    const std::vector<LocalNotification>& pending() const { return pending_; }
    std::string listPath() const { return dataFolder_ + "/reminders.json"; }

    // The list is a few reminders; a file far larger is not the game's.
    static constexpr size_t kMaxListBytes = 64 * 1024;
    static constexpr size_t kMaxPending = 64;

  private:
    void Load();
    // Fills pending_ from the file's text; false with what is wrong in `why`.
    bool ReadList(const std::string& text, std::string& why);
    void Write();
    bool Registered(const std::string& id) const;

    std::string dataFolder_;
    std::unique_ptr<DesktopPopup> popup_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    DateTime earliest_ = DateTime::MaxValue();  // so that a frame with nothing due costs nothing
    bool fileHoldsPending_ = false;  // the file says what pending_ does (no file: nothing pending)
};

}  // namespace velmora
