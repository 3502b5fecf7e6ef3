// The pie chart's picture: slices clockwise from the top, turned counter-clockwise by its angle,
// with its dividers and rim, and nothing outside the disc.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/PieRaster.h"

using namespace velmora;

namespace {

uint32_t At(const std::vector<uint32_t>& px, int size, int x, int y) {
    return px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)];
}

TEST(PieRaster, SlicesGoClockwiseFromTheTopAndTurnWithTheAngle) {
    const std::vector<uint32_t> slices{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    constexpr int kSize = 101;
    std::vector<uint32_t> px;
    RasterPie(kSize, slices, {}, px);
    ASSERT_EQ(px.size(), static_cast<size_t>(kSize * kSize));
    EXPECT_EQ(At(px, kSize, 50, 10), 0xFFFF0000u) << "the first slice at the top";
    EXPECT_EQ(At(px, kSize, 90, 50), 0xFF00FF00u) << "the second to its right";
    EXPECT_EQ(At(px, kSize, 50, 90), 0xFF0000FFu);
    EXPECT_EQ(At(px, kSize, 10, 50), 0xFFFFFF00u);
    EXPECT_EQ(At(px, kSize, 0, 0) >> 24, 0u) << "nothing outside the disc";

    // A quarter turn to the left brings the second slice to the top.
    PieStyle turned;
    turned.angle = 90;
    RasterPie(kSize, slices, turned, px);
    EXPECT_EQ(At(px, kSize, 50, 10), 0xFF00FF00u);
    EXPECT_EQ(At(px, kSize, 10, 50), 0xFFFF0000u);
}

TEST(PieRaster, DividersAndRimCoverTheirBands) {
    const std::vector<uint32_t> slices{0xFFFF0000, 0xFF0000FF};
    constexpr int kSize = 100;
    PieStyle style;
    style.divider = 0xFFFFFFFF;
    style.dividerPixels = 6;
    style.rim = 0xFF000000;
    style.rimPixels = 8;
    std::vector<uint32_t> px;
    RasterPie(kSize, slices, style, px);
    // Two slices meet on the horizontal line through the middle (90 and 270 degrees).
    EXPECT_EQ(At(px, kSize, 25, 50) & 0xFFFFFF, 0xFFFFFFu) << "divider";
    EXPECT_EQ(At(px, kSize, 50, 3) & 0xFFFFFF, 0x000000u) << "rim";
    EXPECT_EQ(At(px, kSize, 50, 25), 0xFFFF0000u) << "inside the first slice";
}

// A turning wheel keeps its painter and its buffer from frame to frame, and another wheel of
// another size may have used the buffer in between: each picture is still the one a painter
// made afresh would paint.
TEST(PieRaster, AKeptPainterPaintsEachTurnAsAFreshOne) {
    const std::vector<uint32_t> ten{0xFFE0483E, 0xFF4CC9A6, 0xFFFFC857, 0xFF5A3321, 0xFF8A5CF6,
                                    0xFFE0483E, 0xFF4CC9A6, 0xFFFFC857, 0xFF5A3321, 0xFF8A5CF6};
    const std::vector<uint32_t> seven(ten.begin(), ten.begin() + 7);
    PieRaster kept;
    std::vector<uint32_t> buffer, fresh;
    int painted = 0;
    for (int size : {240, 97, 240})
        for (const auto* slices : {&ten, &seven})
            for (float angle : {0.0f, 13.1f, 90.0f, 181.35f, 359.95f, -47.2f}) {
                PieStyle style;
                style.angle = angle;
                style.shine = 0.22f;
                style.divider = 0xFFFFF4E0;
                style.dividerPixels = painted % 2 ? 4.0f : 0.0f;
                style.rim = 0xFF5A3321;
                style.rimPixels = painted % 3 ? 8.0f : 0.0f;
                kept.Paint(size, *slices, style, buffer);
                RasterPie(size, *slices, style, fresh);
                ASSERT_EQ(buffer, fresh) << size << " px, " << slices->size() << " slices, turned "
                                         << angle << " degrees";
                ++painted;
            }
}

}  // namespace
