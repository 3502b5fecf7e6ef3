#pragma once
// The texts the time server answers, read strictly: a time is month-day-year/hour:minute:second
// (decimal, leading zeros allowed, a real calendar moment), a version is three dot-separated
// whole numbers. Anything else is no answer at all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock/Calendar.h"

namespace velmora {

// The calendar fields of a time reply; empty when it is not one.
std::optional<CalendarTime> ParseServerTime(const std::string& body);
// The three numbers of "1.3.0"; empty when it is not three whole numbers.
std::optional<std::array<int32_t, 3>> ParseVersion(const std::string& text);
// Whether the server's version asks for an update: any of the three numbers above the installed
// one, each pair taken on its own (1.2.9 against 1.3.0 asks, because 9 > 0).
bool VersionAsksForUpdate(const std::array<int32_t, 3>& web, const std::array<int32_t, 3>& local);
// "01 : 02 : 05" for 3725 seconds: hours, minutes and seconds of at least two digits each.
std::string CountdownText(int32_t remainingSeconds);

}  // namespace velmora
