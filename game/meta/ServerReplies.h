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
// Years a time server's answer may name. The game was made in the 2020s; a server naming a year
// before 2000 or after 2999 is not telling the time (and a date near the calendar's end would
// leave no room for the hourly wait).
constexpr int32_t kFirstServerYear = 2000;
constexpr int32_t kLastServerYear = 2999;

// Why a time answer is not trusted; None when it is.
enum class ServerTimeDoubt {
    None,
    OutsideCalendar,    // a year outside kFirstServerYear..kLastServerYear
    BeforeLastTrusted,  // earlier than the last server time the game trusted
    AheadOfDevice,      // the server moved on further than the device counted since then
    FarFromDevice,      // no trusted time yet, and more than a day from the device's clock
};

// What the game knows when an answer comes: the last server time it trusted (the minimum
// date-time when none), the time the device counted since then, and the device's clock now.
struct ServerTimeEvidence {
    DateTime server;
    DateTime lastTrusted;
    TimeSpan countedSince;
    DateTime deviceNow;
    TimeSpan tolerance;
};

// Judges an answer by the server's own progress: it may not go back, and it may not run ahead of
// what the device counted, each beyond the tolerance. A device that counted more than the server
// is not the server's fault and is left to the clock tests.
ServerTimeDoubt DoubtServerTime(const ServerTimeEvidence& e);
// The doubt in a few words for the log.
const char* DoubtText(ServerTimeDoubt d);

// "01 : 02 : 05" for 3725 seconds: hours, minutes and seconds of at least two digits each.
std::string CountdownText(int32_t remainingSeconds);

}  // namespace velmora
