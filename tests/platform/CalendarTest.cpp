// Calendar fields of the game's date-times.
#include <gtest/gtest.h>

#include "platform/clock/Calendar.h"

using namespace velmora;

TEST(Calendar, FieldsRoundTripAndDaysOfTheYearCount) {
    // 29 February is day 31 + 29 = 60, and a leap year ends on day 366. Years 1 and 9999 are the
    // outermost ones tried.
    struct Case {
        CalendarTime c;
        int32_t dayOfYear;
    } cases[] = {{{2019, 12, 31, 23, 59, 59}, 365},
                 {{2020, 12, 31, 0, 0, 0}, 366},
                 {{2024, 2, 29, 12, 0, 0}, 60},
                 {{1, 1, 1, 0, 0, 0}, 1},
                 {{9999, 12, 31, 23, 59, 59}, 365}};
    for (const Case& k : cases) {
        auto t = FromCalendar(k.c, DateTimeKind::Utc);
        // The next line dereferences the result, so an empty one must end the test here.
        ASSERT_TRUE(t);
        CalendarTime back = ToCalendar(*t);
        EXPECT_EQ(back.year, k.c.year);
        EXPECT_EQ(back.month, k.c.month);
        EXPECT_EQ(back.day, k.c.day);
        EXPECT_EQ(back.hour, k.c.hour);
        EXPECT_EQ(back.second, k.c.second);
        EXPECT_EQ(DayOfYear(*t), k.dayOfYear);
    }
    EXPECT_EQ(FromCalendar({1, 1, 1, 0, 0, 0})->ticks, 0) << "the first moment is tick 0";
    EXPECT_EQ(FormatDateTime(*FromCalendar({2026, 6, 1, 12, 0, 5})), "2026-06-01 12:00:05");
    // Fields that name no real day give no value instead of rolling over, as 29 February 2023
    // would to 1 March.
    EXPECT_FALSE(FromCalendar({2023, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(FromCalendar({0, 1, 1, 0, 0, 0}));
}
