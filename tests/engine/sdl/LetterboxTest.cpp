// The game's picture keeps its aspect in any window, and window pixels map onto it y-up.
#include "engine/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Letterbox, FitsTheLargestCentredAreaOfTheGamesAspect) {
    struct Case {
        int w, h;
        Letterbox want;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exact
        {1080, 1920, {0, 0, 1080, 1920}},   // exact, larger
        {1280, 960, {370, 0, 540, 960}},    // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // tall: bars above and below
        {541, 961, {0, 0, 540, 961}},       // odd sizes never round past the window
        {1000, 1000, {219, 0, 562, 1000}},  // square window
        {0, 960, {0, 0, 0, 0}},             // minimised
    };
    for (const Case& c : cases) {
        Letterbox got = Letterbox::Fit(c.w, c.h, 540, 960);
        EXPECT_EQ(got, c.want) << c.w << "x" << c.h << " gave " << got.x << "," << got.y << " "
                               << got.width << "x" << got.height;
        EXPECT_LE(got.x + got.width, c.w);
        EXPECT_LE(got.y + got.height, c.h);
    }
}

TEST(Letterbox, WindowPixelsBecomeGamePixelsFromTheBottomLeftOfTheArea) {
    Letterbox box = Letterbox::Fit(1280, 960, 540, 960);  // area at x 370
    struct Case {
        float wx, wy, gx, gy;
    } cases[] = {
        {370, 960, 0, 0},       // bottom-left corner of the area
        {910, 0, 540, 960},     // top-right corner
        {640, 480, 270, 480},   // centre
        {370, 860, 0, 100},     // 100 pixels up from the bottom edge
        {100, 480, -270, 480},  // in the left bar: outside the area
    };
    for (const Case& c : cases) {
        Vec2 g = box.WindowToGame(c.wx, c.wy);
        EXPECT_FLOAT_EQ(g.x, c.gx) << c.wx << "," << c.wy;
        EXPECT_FLOAT_EQ(g.y, c.gy) << c.wx << "," << c.wy;
    }
}
