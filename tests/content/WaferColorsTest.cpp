// The fifteen wafer colours: each told apart from every other at a glance, light enough to read
// on the dark course and not so pale that the wafer melts into its light tile.
#include <gtest/gtest.h>

#include <cmath>

#include "content/windows/WaferColors.h"

namespace velmora {
namespace {

struct Lab {
    double L, a, b;
};

// CIE L*a*b* of an sRGB colour (D65).
Lab ToLab(Color c) {
    auto lin = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(Lab p, Lab q) {
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

TEST(WaferColors, FifteenColoursEachClearlyItsOwnAndReadable) {
    const std::vector<Color> colors = WaferColors();
    ASSERT_EQ(colors.size(), 15u);
    for (size_t i = 0; i < colors.size(); ++i) {
        const Lab p = ToLab(colors[i]);
        EXPECT_GE(p.L, 50) << "wafer " << i << " is too dark for the course";
        EXPECT_LE(p.L, 90) << "wafer " << i << " is too pale for its tile";
        for (size_t j = i + 1; j < colors.size(); ++j)
            // A difference of about 10 is plain to see side by side; 15 leaves room.
            EXPECT_GE(Distance(p, ToLab(colors[j])), 15) << "wafers " << i << " and " << j;
    }
}

}  // namespace
}  // namespace velmora
