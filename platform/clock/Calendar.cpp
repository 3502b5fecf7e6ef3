/*
 * Converts between a DateTime, which counts ticks from 0001-01-01, and calendar fields, leaving
 * month lengths and leap years to std::chrono. Chrono counts its days from 1970, so kEpochDays is
 * added on the way in and taken off on the way out. DayOfYear and FormatDateTime both build on
 * ToCalendar. No time zone is applied: the kind is only attached to the result.
 */
#include "platform/clock/Calendar.h"

#include <chrono>
#include <cstdio>

namespace velmora {

namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerDay = 86400 * TimeSpan::TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / kTicksPerDay;

}  // namespace

std::optional<DateTime> FromCalendar(const CalendarTime& c, DateTimeKind kind) {
    if (c.year < 1 || c.year > 9999 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59)
        return std::nullopt;
    year_month_day ymd{year(c.year), month(static_cast<unsigned>(c.month)),
                       day(static_cast<unsigned>(c.day))};
    // ok() knows the month lengths and leap years: 29 February passes for 2024 and fails for 2023.
    if (c.month < 1 || c.month > 12 || c.day < 1 || !ymd.ok()) return std::nullopt;
    const int64_t days = sys_days(ymd).time_since_epoch().count() + kEpochDays;
    const int64_t seconds = int64_t{c.hour} * 3600 + int64_t{c.minute} * 60 + c.second;
    return DateTime{days * kTicksPerDay + seconds * TimeSpan::TicksPerSecond, kind};
}

CalendarTime ToCalendar(DateTime t) {
    const int64_t days = t.ticks / kTicksPerDay;
    // The fraction of a second is dropped here. 45296 seconds into the day come out below as
    // 12:34:56.
    const int64_t secondsOfDay = (t.ticks % kTicksPerDay) / TimeSpan::TicksPerSecond;
    year_month_day ymd{sys_days(std::chrono::days(days - kEpochDays))};
    CalendarTime c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    c.hour = static_cast<int32_t>(secondsOfDay / 3600);
    c.minute = static_cast<int32_t>(secondsOfDay / 60 % 60);
    c.second = static_cast<int32_t>(secondsOfDay % 60);
    return c;
}

int32_t DayOfYear(DateTime t) {
    const CalendarTime c = ToCalendar(t);
    const sys_days first{year_month_day{year(c.year), January, day(1)}};
    const int64_t days = t.ticks / kTicksPerDay - kEpochDays;
    // On 1 February the difference is 31, and the added 1 makes it day 32.
    return static_cast<int32_t>(days - first.time_since_epoch().count()) + 1;
}

std::string FormatDateTime(DateTime t) {
    const CalendarTime c = ToCalendar(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return text;
}

}  // namespace velmora
