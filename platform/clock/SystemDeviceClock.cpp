#include <ctime>

#include "platform/clock/DeviceClock.h"

namespace velmora {

DateTime SystemDeviceClock::UtcNow() const {
    return DateTime::UtcNow();
}

namespace {
// The zone's offset at `utc`, summer time included, as the C library knows it.
TimeSpan OffsetAt(DateTime utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(utc.ToSystemClock());
    std::tm local{};
    localtime_r(&t, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}
}  // namespace

DateTime SystemDeviceClock::LocalNow() const {
    DateTime utc = UtcNow();
    DateTime out = utc + OffsetAt(utc);
    out.kind = DateTimeKind::Local;
    return out;
}

TimeSpan SystemDeviceClock::UtcOffset() const {
    return OffsetAt(UtcNow());
}

}  // namespace velmora
