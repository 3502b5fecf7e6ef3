// The score as the score panel shows it.
#include <gtest/gtest.h>

#include <limits>

#include "game/session/Saturating.h"
#include "game/session/ScoreLabel.h"

using namespace velmora;

// From one million on, the label keeps five digits and moves the point as the number grows.
// Further digits are cut, not rounded: 9'999'999 shows "9.9999M", never "10.000M". The last row is
// the largest score an int32_t can hold.
TEST(ScoreLabel, FormsByMagnitude) {
    struct Case {
        int32_t score;
        const char* label;
    };
    const Case cases[] = {
        {0, "0"},
        {999'999, "999999"},
        {1'000'000, "1.0000M"},
        {1'005'000, "1.0050M"},
        {9'999'999, "9.9999M"},
        {10'000'000, "10.000M"},
        {12'345'678, "12.345M"},
        {99'999'999, "99.999M"},
        {100'000'000, "100.00M"},
        {123'456'789, "123.45M"},
        {999'999'999, "999.99M"},
        {1'000'000'000, "1000.0M"},
        {2'147'483'647, "2147.4M"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreLabel(c.score), c.label) << c.score;
}

TEST(Saturating, StaysAtTheLimitsInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(SaturatingAdd(kMax - 5, 30), kMax);
    EXPECT_EQ(SaturatingAdd(kMin + 5, -30), kMin);
    EXPECT_EQ(SaturatingAdd(7, -9), -2);
    // Half the maximum plus one, doubled, is exactly one above the limit.
    EXPECT_EQ(SaturatingMul(kMax / 2 + 1, 2), kMax);
    // The negated minimum also lies one above the maximum, so it has to be held there.
    EXPECT_EQ(SaturatingMul(kMin, -1), kMax);
    EXPECT_EQ(SaturatingMul(40, 2), 80);
}
