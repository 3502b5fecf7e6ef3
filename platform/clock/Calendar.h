#pragma once
// Calendar fields of a date-time and back: what the time server's reply, the reminders and the
// daily-reward test need (year, month, day, day of the year, hours).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace velmora {

struct CalendarTime {
    int32_t year = 1, month = 1, day = 1;
    int32_t hour = 0, minute = 0, second = 0;
};

// The date-time of those fields; empty when they name no real moment (month 13, 30 February,
// hour 24, a year outside 1..9999).
std::optional<DateTime> FromCalendar(const CalendarTime& c,
                                     DateTimeKind kind = DateTimeKind::Unspecified);
CalendarTime ToCalendar(DateTime t);
// 1 for 1 January, up to 366.
int32_t DayOfYear(DateTime t);
// "2026-06-01 12:00:00": the form of the game's log lines.
std::string FormatDateTime(DateTime t);

}  // namespace velmora
