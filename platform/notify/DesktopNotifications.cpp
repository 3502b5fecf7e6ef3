/*
 * Keeps the pending reminders in memory, mirrors them to a JSON file so that they outlast the
 * process, and shows them through the desktop popup once due. Construction reads the file back;
 * scheduling, cancelling and delivering then change the list and write it out whole. Two values
 * have to follow each change: earliest_, the soonest pending time, which lets Deliver return
 * without a scan, and fileHoldsPending_, which tells whether the file matches memory. Channels are
 * not stored, so they must be registered in each run before anything is scheduled for them.
 */
#include "platform/notify/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "platform/clock/Calendar.h"
#include "platform/files/DataFiles.h"

namespace velmora {

namespace {

// Only fireTicks is read back as the time; the formatted fireTime beside it is ignored by
// ReadList, so editing it in the file changes nothing.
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
    // Registering an id again replaces its earlier entry, so there is one channel per id.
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
    // Equal reminders are not merged: one scheduled twice is shown twice.
    pending_.push_back(n);
    earliest_ = std::min(earliest_, n.fireTime);
    Write();
}

void DesktopNotifications::CancelAll() {
    Log::Info("All {} pending reminders cancelled", pending_.size());
    // The game cancels at every start: with nothing pending and nothing on file, that writes
    // nothing (a durable write is a flush to the disk on the way to the first frame).
    if (pending_.empty() && fileHoldsPending_) return;
    pending_.clear();
    earliest_ = DateTime::MaxValue();
    Write();
}

// Takes out what is due, saves the rest, then shows what it took. With reminders at 10:00, 12:00
// and 18:00 and a call at 12:00, the first two are due, since an equal time counts, and earliest_
// becomes 18:00. With nothing pending earliest_ is the maximum time, so the call ends at the first
// test.
void DesktopNotifications::Deliver(DateTime localNow, bool gameInFocus) {
    // A reminder is for a player who is away; one in front of the game needs none.
    if (gameInFocus || localNow < earliest_) return;
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> later;
    for (const LocalNotification& n : pending_) (n.fireTime <= localNow ? due : later).push_back(n);
    pending_ = std::move(later);
    // Worked out afresh, because the minimum kept so far belonged to a reminder that has just left
    // the list.
    earliest_ = DateTime::MaxValue();
    for (const LocalNotification& n : pending_) earliest_ = std::min(earliest_, n.fireTime);
    // Saved before anything is shown: once this write succeeds, a crash during the popups cannot
    // bring the same reminders back at the next start. The price is that one the desktop fails to
    // show is only logged, not tried again.
    Write();
    for (const LocalNotification& n : due) {
        std::string error;
        // Without a popup object the test stops at the null pointer, and the reminder goes to the
        // log instead.
        if (popup_ && popup_->Show(n.title, n.text, n.largeIcon, error))
            Log::Info("Reminder {} shown: {}", ForeignText(n.title), ForeignText(n.text));
        else
            Log::Warn("Reminder {} came due but the desktop could not show it ({}): {}",
                      ForeignText(n.title), popup_ ? error : "no notification service",
                      ForeignText(n.text));
    }
}

void DesktopNotifications::Load() {
    // Without a data folder the reminders live in memory only; Write() returns early for the same
    // reason.
    if (dataFolder_.empty()) return;
    const std::string path = listPath();
    DataFileRead file = ReadDataFile(path, kMaxListBytes);
    if (file.status == DataFileRead::Status::Missing) {
        // A missing file counts as an empty list already saved, so the CancelAll of a first start
        // has nothing to write.
        fileHoldsPending_ = true;  // none
        return;
    }
    if (file.status == DataFileRead::Status::OutOfReach) {
        Log::Warn("{}; the reminders in it are not shown", file.why);
        return;
    }
    // Starts as the reading's own reason and is replaced by ReadList when the content is wrong, so
    // one test of it below covers both kinds of failure.
    std::string why = file.why;
    if (file.status == DataFileRead::Status::Read && !ReadList(file.text, why)) pending_.clear();
    if (!why.empty()) {
        // Not the list the game writes: it goes aside, and the next change writes a fresh one.
        const std::string moved = SetAsideDataFile(path);
        Log::Warn("{} cannot be read ({}); the reminders in it are dropped{}", path, why,
                  moved.empty() ? "" : " and the file is kept as " + moved);
        // ReadList adds entries as it goes, so a fault in the third would leave two behind; the
        // list and earliest_ are reset together.
        pending_.clear();
        earliest_ = DateTime::MaxValue();
        return;
    }
    fileHoldsPending_ = true;
    if (!pending_.empty())
        Log::Info("{} reminders were still pending from the last time", pending_.size());
}

// Accepts the list whole or not at all: the first bad entry ends the reading with its reason in
// why, and the caller discards what was added before it.
bool DesktopNotifications::ReadList(const std::string& text, std::string& why) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return (why = "not JSON", false);
    if (!j.is_object() || !j.contains("pending") || !j["pending"].is_array())
        return (why = "no \"pending\" list", false);
    if (j["pending"].size() > kMaxPending)
        return (
            why = fmt::format("{} reminders, more than the game ever keeps", j["pending"].size()),
            false);
    size_t index = 0;
    for (const auto& e : j["pending"]) {
        // Counted from zero: a fault in the second entry is reported as "reminder 1".
        const std::string at = fmt::format("reminder {}", index++);
        if (!e.is_object()) return (why = at + " is not an object", false);
        LocalNotification n;
        const std::pair<const char*, std::string*> texts[] = {{"title", &n.title},
                                                              {"text", &n.text},
                                                              {"channel", &n.channel},
                                                              {"smallIcon", &n.smallIcon},
                                                              {"largeIcon", &n.largeIcon}};
        for (const auto& [key, field] : texts) {
            const auto it = e.find(key);
            // An absent text stays empty, while one of another type rejects the list.
            if (it == e.end()) continue;
            if (!it->is_string())
                return (why = fmt::format("{}: \"{}\" is not text", at, key), false);
            *field = it->get<std::string>();
        }
        const auto ticks = e.find("fireTicks");
        if (ticks == e.end() || !ticks->is_number_integer())
            return (why = at + ": \"fireTicks\" is not a whole number", false);
        // Both signs of JSON integer read as one 64-bit value; any count outside the calendar
        // is brought to its nearest end.
        const int64_t raw = ticks->is_number_unsigned()
                                ? static_cast<int64_t>(std::min<uint64_t>(ticks->get<uint64_t>(),
                                                                          DateTime::MaxTicks))
                                : ticks->get<int64_t>();
        // The unsigned value was capped before its cast because 2^64-1 cast directly would become
        // -1 and be clamped to 0, the wrong end; this way it gives MaxTicks, and -5 gives 0.
        n.fireTime = DateTime{std::clamp<int64_t>(raw, 0, DateTime::MaxTicks), DateTimeKind::Local};
        pending_.push_back(n);
        earliest_ = std::min(earliest_, n.fireTime);
    }
    return true;
}

void DesktopNotifications::Write() {
    // Lowered first, so that after a failed write CancelAll tries again even with nothing pending.
    fileHoldsPending_ = false;
    if (dataFolder_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& n : pending_) list.push_back(ToJson(n));
    // Invalid UTF-8 in a title or text is written as the replacement character; the default
    // handler would throw here.
    const std::string text = nlohmann::json{{"pending", list}}.dump(
                                 2, ' ', false, nlohmann::json::error_handler_t::replace) +
                             "\n";
    std::string why;
    if (WritePrivateFile(listPath(), text, why))
        fileHoldsPending_ = true;
    else
        Log::Warn("Cannot write the pending reminders to {}: {}", listPath(), why);
}

}  // namespace velmora
