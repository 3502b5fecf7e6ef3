#pragma once
// The daily rewards' ladder: 28 days, each with its prize, and the day the next claim pays as
// the server's days go by.
#include <array>
#include <cstdint>

#include "engine/core/DateTime.h"

namespace velmora {

class SessionManager;

namespace daily {

inline constexpr int32_t kDays = 28;

enum class Prize : uint8_t { Wapples, Cupcakes, Headstarts, DoubleWapples, Wafer };

struct Day {
    Prize prize;
    int32_t amount;      // for a wafer day, the wapples paid when the wafer is already owned
    int32_t wafer = -1;  // the wafer of a wafer day
};
// Day d of the ladder at index d - 1.
const std::array<Day, kDays>& Ladder();

// Whether `server` is the calendar day after `lastClaimed`, as the ladder counts days: by day of
// the year, with 31 December (or 30 December of a leap year) followed by 1 January.
bool IsNextDay(DateTime server, DateTime lastClaimed);

// The day update at the window's start: a claimed reward moves the ladder on the next day, and
// a later day breaks the streak; an unclaimed one waits however long. 0 or 29 become 1.
void UpdateDay(SessionManager& ses, DateTime server);

// Pays day `day`'s prize (nothing outside 1..28); true when it was a new wafer.
bool Pay(SessionManager& ses, int32_t day);

}  // namespace daily
}  // namespace velmora
