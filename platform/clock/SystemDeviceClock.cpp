#include <ctime>

#include "platform/clock/DeviceClock.h"

namespace velmora {

DateTime SystemDeviceClock::UtcNow() const {
    return DateTime::UtcNow();
}

DateTime SystemDeviceClock::LocalNow() const {
    DateTime utc = UtcNow();
    // The zone's offset at this moment, summer time included, as the C library knows it.
    std::time_t t = std::chrono::system_clock::to_time_t(utc.ToSystemClock());
    std::tm local{};
    localtime_r(&t, &local);
    DateTime out = utc + TimeSpan::FromSeconds(local.tm_gmtoff);
    out.kind = DateTimeKind::Local;
    return out;
}

}  // namespace velmora
