/*
 * Turns session times and counters into text for five labels. Start finds the sources once; Update
 * then passes each value to one helper, which makes the text again only when the value differs
 * from the last one. Dates go through DateText, which splits ticks into days and seconds and
 * leaves the calendar to CivilFromDays.
 */
#include "game/screens/TestScript.h"

#include <fmt/format.h>

#include <climits>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

struct Civil {
    int64_t year;
    unsigned month, day;
};

// The calendar date of a count of days since 0001-01-01 (proleptic Gregorian).
Civil CivilFromDays(int64_t days) {
    // Shift to days since 0000-03-01, the start of a 400-year era that ends with a leap day.
    const int64_t z = days + 306;
    // 146097 is the number of days in 400 Gregorian years. Day 0 gives z = 306, era 0 and, further
    // down, 1/1 of year 1.
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so that 365 divides evenly. On the era's last day,
    // 146096, the sum is 145999 and the year 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, so the leap day falls at the year's end: doy 31 gives mp 1 and day
    // 1, April 1. January and February belong to the next calendar year, hence the 1 added below.
    const int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string TestScript::DateText(DateTime t) {
    constexpr int64_t kTicksPerDay = 86400 * TimeSpan::TicksPerSecond;
    const int64_t days = t.ticks / kTicksPerDay;
    const int64_t secondOfDay = (t.ticks % kTicksPerDay) / TimeSpan::TicksPerSecond;
    const Civil c = CivilFromDays(days);
    const int64_t hour = secondOfDay / 3600;
    // Hours 0 and 12 both show as 12: second 47105 of a day reads 1:05:05 PM, second 0 reads
    // 12:00:00 AM.
    const int64_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", c.month, c.day, c.year, hour12,
                       secondOfDay / 60 % 60, secondOfDay % 60, hour < 12 ? "AM" : "PM");
}

void TestScript::Start() {
    sesMan = scene().Find<SessionManager>(true);
    ctc = scene().Find<ChocoTimeController>(true);
}

void TestScript::Update() {
    if (!sesMan) return;
    auto write = [this](size_t i, int64_t value, auto make) {
        Shown& s = shown_[i];
        // The made flag is needed because a first value of 0 would equal the initial one and leave
        // the text empty.
        if (!s.made || s.value != value) {
            s.text = make();
            s.value = value;
            s.made = true;
        }
        if (testIndicators[i] && testIndicators[i]->text != s.text) testIndicators[i]->text = s.text;
    };
    write(0, sesMan->appStart.ticks, [&] { return DateText(sesMan->appStart); });
    write(1, sesMan->appEnd.ticks, [&] { return DateText(sesMan->appEnd); });
    write(2, sesMan->lastOnline.ticks, [&] { return DateText(sesMan->lastOnline); });
    // The refill timer may go with its screen: its label then shows a dash.
    const bool timer = static_cast<bool>(ctc);
    // INT64_MIN stands for a missing timer, so its loss counts as a change and the dash gets
    // written.
    write(3, timer ? ctc->chocoTimerValue : INT64_MIN,
          [&] { return timer ? fmt::format("{}", ctc->chocoTimerValue) : std::string("-"); });
    write(4, sesMan->cachedChocoSliderValue,
          [&] { return fmt::format("{}", sesMan->cachedChocoSliderValue); });
}

}  // namespace velmora
