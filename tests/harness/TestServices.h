#pragma once
// Test doubles of the outside services: a device clock the test moves (in UTC and by time zone),
// a time server that answers at once from the test's own clock, and a reminder service that
// records what the game asks of it.
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/DeviceClock.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/web/WebClient.h"

namespace velmora::test {

class TestClock : public DeviceClock {
  public:
    DateTime utc;
    TimeSpan zoneOffset;  // local time minus UTC
    DateTime UtcNow() const override { return DateTime{utc.ticks, DateTimeKind::Utc}; }
    DateTime LocalNow() const override {
        DateTime local = utc + zoneOffset;
        local.kind = DateTimeKind::Local;
        return local;
    }
    TimeSpan UtcOffset() const override { return zoneOffset; }
};

// Answers /ServerTimeET.php with `clock`'s UTC reading plus `offset` and /Version.php with
// `version`, the way the real server would; or fails the way it is told to.
class TestTimeServer : public WebClient {
  public:
    // Body: `timeBody`, whatever it says.
    enum class Answer { Unreachable, Time, Status500, Empty, Garbage, Body, NoAnswer };

    explicit TestTimeServer(std::shared_ptr<TestClock> clock) : clock_(std::move(clock)) {}

    Answer timeAnswer = Answer::Unreachable;
    Answer versionAnswer = Answer::Time;  // Time: the version text
    TimeSpan offset;
    std::string timeBody;
    std::string version = "1.0.0";
    int timeRequests = 0, versionRequests = 0;

    // A server that answers the time and the version right.
    void Reachable(bool reachable) { timeAnswer = reachable ? Answer::Time : Answer::Unreachable; }

    std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) override;

  private:
    std::shared_ptr<TestClock> clock_;
};

class RecordingNotifications : public LocalNotifications {
  public:
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;  // pending: emptied by CancelAll
    int cancelCount = 0;

    void RegisterChannel(const NotificationChannel& c) override { channels.push_back(c); }
    void Schedule(const LocalNotification& n) override { scheduled.push_back(n); }
    void CancelAll() override {
        scheduled.clear();
        ++cancelCount;
    }
    void Deliver(DateTime, bool) override {}
};

}  // namespace velmora::test
