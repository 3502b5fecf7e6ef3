// Date-times and durations as the save file and the timers of the game use them.
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

// One second is 10,000,000 ticks. The negative rows tell truncation from flooring: -15,000,000
// ticks are -1.5 seconds and must give -1, not -2. Three billion seconds exceed int32_t, so the
// result stops at its maximum instead of wrapping.
TEST(TimeSpan, WholeSecondsTruncateTowardZeroAndSaturate) {
    const struct {
        int64_t ticks;
        int32_t seconds;
    } cases[] = {
        {0, 0},
        {9'999'999, 0},
        {10'000'000, 1},
        {-9'999'999, 0},
        {-15'000'000, -1},
        {int64_t{3'000'000'000} * TimeSpan::TicksPerSecond, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan{c.ticks}.WholeSeconds(), c.seconds) << c.ticks;
}

TEST(DateTime, SystemClockReadingsAreUtcTicksSinceYearOne) {
    using namespace std::chrono;
    const DateTime epoch = DateTime::FromSystemClock(system_clock::time_point{});
    EXPECT_TRUE(epoch.SameAs({DateTime::UnixEpochTicks, DateTimeKind::Utc}));
    // 2024-01-01 00:00:00 UTC.
    const auto newYear = system_clock::time_point(seconds(1704067200)) + microseconds(1);
    // 1704067200 seconds give 17040672000000000 ticks on top of UnixEpochTicks, and the extra
    // microsecond adds the final 10.
    const DateTime t = DateTime::FromSystemClock(newYear);
    EXPECT_EQ(t.ticks, 638396640000000010);
    EXPECT_EQ(t.ToSystemClock(), newYear);
    EXPECT_EQ(DateTime::UtcNow().kind, DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticKeepsTheKindAndStaysInRange) {
    const DateTime t{1000, DateTimeKind::Local};
    EXPECT_TRUE((t + TimeSpan{500}).SameAs({1500, DateTimeKind::Local}));
    // 1000 - 5000 would be negative, so the result stops at tick 0.
    EXPECT_TRUE((t - TimeSpan{5000}).SameAs({0, DateTimeKind::Local}));
    // The plain 64-bit sum would overflow here, so the limit has to be applied without first
    // computing it.
    EXPECT_EQ((DateTime::MaxValue() + TimeSpan{std::numeric_limits<int64_t>::max()}).ticks,
              DateTime::MaxTicks);
    EXPECT_EQ((t - DateTime{4000, DateTimeKind::Utc}).ticks, -3000);
    // Comparison is by instant; the kind is a label.
    EXPECT_EQ(t, (DateTime{1000, DateTimeKind::Utc}));
    EXPECT_FALSE(t.SameAs({1000, DateTimeKind::Utc}));
    EXPECT_EQ(DateTime{}.ToBinary(), 0u);
    // The kind sits in the top two bits, above the ticks; Local is 2, hence the shift by 62.
    EXPECT_EQ((DateTime{5, DateTimeKind::Local}.ToBinary()), (uint64_t{2} << 62) | 5);
}

}  // namespace
}  // namespace velmora
