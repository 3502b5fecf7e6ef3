/*
 * Holds the prize table, works out which day of it is due, and pays that day into the session.
 * UpdateDay has to run before Pay for the day to be current. Pay does not record the claim: the
 * caller sets lastClaimed and isTodayRewardEarned, which the next UpdateDay reads.
 */
#include "game/screens/DailyLadder.h"

#include "engine/core/Log.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"

namespace velmora::daily {

const std::array<Day, kDays>& Ladder() {
    using P = Prize;
    // Position is the day, so inserting or swapping entries shifts the prizes of the days after
    // them.
    static const std::array<Day, kDays> ladder{{
        {P::Wapples, 1000},    {P::Cupcakes, 3},      {P::Headstarts, 2},    {P::Cupcakes, 5},
        {P::DoubleWapples, 2}, {P::Wapples, 2000},    {P::Wafer, 2500, 11},  {P::Wapples, 2000},
        {P::Cupcakes, 6},      {P::Headstarts, 4},    {P::Cupcakes, 10},     {P::DoubleWapples, 4},
        {P::Wapples, 4000},    {P::Wafer, 5000, 12},  {P::Wapples, 3000},    {P::Cupcakes, 9},
        {P::Headstarts, 6},    {P::Cupcakes, 20},     {P::DoubleWapples, 6}, {P::Wapples, 8000},
        {P::Wafer, 10000, 13}, {P::Wapples, 5000},    {P::Cupcakes, 12},     {P::Headstarts, 8},
        {P::Cupcakes, 40},     {P::DoubleWapples, 8}, {P::Wapples, 20000},   {P::Wafer, 25000, 14},
    }};
    return ladder;
}

bool IsNextDay(DateTime server, DateTime lastClaimed) {
    const CalendarTime s = ToCalendar(server), l = ToCalendar(lastClaimed);
    const int32_t sDay = DayOfYear(server), lDay = DayOfYear(lastClaimed);
    // The turn of the year counts only onto 1 January: a claim on 31 December does not keep the
    // streak for a player who comes back weeks later.
    const bool newYear = s.year - l.year == 1 && l.month == 12 && lDay > 364 && sDay == 1;
    // From 31 December to 1 January the day number drops from 365 to 1, a difference of -364,
    // which is why newYear is tested separately.
    return newYear || sDay - lDay == 1;
}

void UpdateDay(SessionManager& ses, DateTime server) {
    Log::Info("{}", DayOfYear(server));
    // Say ladder day 5 was claimed on day 100 of the year: on day 101 it becomes 6, on day 103 it
    // returns to 1, and later on day 100 nothing changes.
    if (ses.isTodayRewardEarned) {
        if (IsNextDay(server, ses.lastClaimed)) {
            ses.dailyRewardDate += 1;
            ses.isTodayRewardEarned = false;
        } else if (DayOfYear(server) != DayOfYear(ses.lastClaimed)) {
            ses.dailyRewardDate = 1;  // a day was missed
            ses.isTodayRewardEarned = false;
        }
    }
    if (ses.dailyRewardDate == 0 || ses.dailyRewardDate == kDays + 1) ses.dailyRewardDate = 1;
}

// False does not mean failure: ordinary prizes return it too.
bool Pay(SessionManager& ses, int32_t day) {
    if (day < 1 || day > kDays) return false;
    const Day& d = Ladder()[static_cast<size_t>(day - 1)];
    switch (d.prize) {
        case Prize::Wapples:
            ses.WappleAdjust(d.amount);
            return false;
        case Prize::Cupcakes:
            ses.CupcakeAdjust(d.amount);
            return false;
        case Prize::Headstarts:
            ses.HeadstartAdjust(d.amount);
            return false;
        case Prize::DoubleWapples:
            ses.DoubleWapplesAdjust(d.amount);
            return false;
        case Prize::Wafer: {
            const auto w = static_cast<size_t>(d.wafer);
            // The default wafer of -1 becomes a huge index and fails the bounds test, so it pays
            // wapples instead. Day 7 gives wafer 11, or 2500 wapples if that one is owned.
            if (w < ses.isWaferObtained.size() && !ses.isWaferObtained[w]) {
                ses.NewWafer(d.wafer);
                return true;
            }
            ses.WappleAdjust(d.amount);
            return false;
        }
    }
    return false;
}

}  // namespace velmora::daily
