#include "platform/notify/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/clock/Calendar.h"

namespace velmora {

namespace {

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"title", n.title},
            {"text", n.text},
            {"fireTime", FormatDateTime(n.fireTime)},
            {"fireTicks", n.fireTime.ticks},
            {"channel", n.channel},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon}};
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string dataFolder,
                                           std::unique_ptr<DesktopPopup> popup)
    : dataFolder_(std::move(dataFolder)), popup_(std::move(popup)) {
    Load();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("Notification channel \"{}\" ({}) registered", channel.id, channel.name);
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), same), channels_.end());
    channels_.push_back(channel);
}

bool DesktopNotifications::Registered(const std::string& id) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const NotificationChannel& c) { return c.id == id; });
}

void DesktopNotifications::Schedule(const LocalNotification& n) {
    if (!Registered(n.channel)) {
        // As on a phone: a reminder for a channel nobody made is not shown.
        Log::Warn("Reminder \"{}\" is for the unregistered channel \"{}\" and is dropped", n.title,
                  n.channel);
        return;
    }
    Log::Info("Reminder \"{}\" scheduled for {} on channel \"{}\"", n.title,
              FormatDateTime(n.fireTime), n.channel);
    pending_.push_back(n);
    earliest_ = std::min(earliest_, n.fireTime);
    Write();
}

void DesktopNotifications::CancelAll() {
    Log::Info("All {} pending reminders cancelled", pending_.size());
    pending_.clear();
    earliest_ = DateTime::MaxValue();
    Write();
}

void DesktopNotifications::Deliver(DateTime localNow, bool gameInFocus) {
    // A reminder is for a player who is away; one in front of the game needs none.
    if (gameInFocus || localNow < earliest_) return;
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> later;
    for (const LocalNotification& n : pending_) (n.fireTime <= localNow ? due : later).push_back(n);
    pending_ = std::move(later);
    earliest_ = DateTime::MaxValue();
    for (const LocalNotification& n : pending_) earliest_ = std::min(earliest_, n.fireTime);
    Write();
    for (const LocalNotification& n : due) {
        std::string error;
        if (popup_ && popup_->Show(n.title, n.text, n.largeIcon, error))
            Log::Info("Reminder \"{}\" shown: {}", n.title, n.text);
        else
            Log::Warn("Reminder \"{}\" came due but the desktop could not show it ({}): {}",
                      n.title, popup_ ? error : "no notification service", n.text);
    }
}

void DesktopNotifications::Load() {
    std::ifstream in(listPath());
    if (!in) return;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("pending") || !j["pending"].is_array()) {
        Log::Warn("{} cannot be read; the reminders in it are dropped", listPath());
        return;
    }
    for (const auto& e : j["pending"]) {
        if (!e.is_object() || !e.value("fireTicks", nlohmann::json()).is_number_integer()) continue;
        LocalNotification n;
        n.title = e.value("title", "");
        n.text = e.value("text", "");
        n.channel = e.value("channel", "");
        n.smallIcon = e.value("smallIcon", "");
        n.largeIcon = e.value("largeIcon", "");
        n.fireTime =
            DateTime{std::clamp<int64_t>(e["fireTicks"].get<int64_t>(), 0, DateTime::MaxTicks),
                     DateTimeKind::Local};
        pending_.push_back(n);
        earliest_ = std::min(earliest_, n.fireTime);
    }
    if (!pending_.empty())
        Log::Info("{} reminders were still pending from the last time", pending_.size());
}

void DesktopNotifications::Write() const {
    if (dataFolder_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& n : pending_) list.push_back(ToJson(n));
    const std::string path = listPath();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"pending", list}}.dump(2) << "\n";
        if (!out) {
            Log::Warn("Cannot write the pending reminders to {}", path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Warn("Cannot write the pending reminders to {}: {}", path, ec.message());
}

}  // namespace velmora
