#pragma once
// Date-times and durations as the game keeps them: counts of 100 ns ticks. A date-time counts from
// 0001-01-01 00:00:00 and carries a kind saying how it was obtained (device readings are UTC,
// server times and "never" are unspecified). Comparisons and differences look at the ticks only;
// the kind is a label that travels with the value, not part of the instant.
#include <chrono>
#include <compare>
#include <cstdint>

namespace velmora {

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan{s * TicksPerSecond}; }

    // Whole seconds, truncated toward zero and clamped to the int32 range, the way timers and
    // counters of the game read a duration.
    int32_t WholeSeconds() const;
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // "Never": the earliest date, unspecified kind.
    static constexpr DateTime MinValue() { return DateTime{}; }
    static constexpr DateTime MaxValue() { return DateTime{MaxTicks, DateTimeKind::Unspecified}; }

    // A UTC reading of the given clock time (clamped to the representable dates).
    static DateTime FromSystemClock(std::chrono::system_clock::time_point t);
    static DateTime UtcNow() { return FromSystemClock(std::chrono::system_clock::now()); }
    std::chrono::system_clock::time_point ToSystemClock() const;

    // Ticks in the low 62 bits, kind in the top two: the form in which date-times are stored.
    constexpr uint64_t ToBinary() const {
        return static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62);
    }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    // Same instant and same kind.
    constexpr bool SameAs(DateTime other) const {
        return ticks == other.ticks && kind == other.kind;
    }
};

// The difference of two date-times, whatever their kinds.
// Sums and differences of durations stop at the ends of the 64-bit tick count instead of wrapping
// (a saved duration may be anything a file held).
constexpr int64_t SaturatingTicks(int64_t a, int64_t b, bool subtract) {
    int64_t r = 0;
    const bool over =
        subtract ? __builtin_sub_overflow(a, b, &r) : __builtin_add_overflow(a, b, &r);
    if (!over) return r;
    return (subtract ? b < 0 : b > 0) ? INT64_MAX : INT64_MIN;
}
constexpr TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan{SaturatingTicks(a.ticks, b.ticks, true)};
}
// Keeps the kind; the result is clamped to the representable dates.
DateTime operator+(DateTime t, TimeSpan d);
inline DateTime operator-(DateTime t, TimeSpan d) {
    return t + TimeSpan{d.ticks == INT64_MIN ? INT64_MAX : -d.ticks};
}
constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan{SaturatingTicks(a.ticks, b.ticks, false)};
}
constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan{SaturatingTicks(a.ticks, b.ticks, true)};
}

}  // namespace velmora
