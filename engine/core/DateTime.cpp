#include "engine/core/DateTime.h"

#include <algorithm>
#include <limits>

namespace velmora {

int32_t TimeSpan::WholeSeconds() const {
    // Integer division truncates toward zero, which is the rounding the game wants.
    const int64_t s = ticks / TicksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point t) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // A system clock counts at most ~292 years either side of 1970 in nanoseconds, so the tick
    // count since 1970 cannot overflow; only the sum with the epoch offset needs clamping.
    const int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
    const int64_t ticks =
        std::clamp<int64_t>(sinceEpoch, -UnixEpochTicks, MaxTicks - UnixEpochTicks);
    return DateTime{ticks + UnixEpochTicks, DateTimeKind::Utc};
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    using Clock = std::chrono::system_clock;
    const Ticks sinceEpoch{ticks - UnixEpochTicks};
    // Dates beyond what the system clock can hold stick to its ends.
    const auto lo = std::chrono::duration_cast<Ticks>(Clock::time_point::min().time_since_epoch());
    const auto hi = std::chrono::duration_cast<Ticks>(Clock::time_point::max().time_since_epoch());
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::clamp(sinceEpoch, lo, hi)));
}

DateTime operator+(DateTime t, TimeSpan d) {
    int64_t sum = 0;
    if (__builtin_add_overflow(t.ticks, d.ticks, &sum)) sum = d.ticks < 0 ? 0 : DateTime::MaxTicks;
    return DateTime{std::clamp<int64_t>(sum, 0, DateTime::MaxTicks), t.kind};
}

}  // namespace velmora
