// A window asked for larger than the display opens shrunk to it, in the game's aspect, and
// centred in the area the desktop leaves free.
#include "engine/backend/sdl/WindowFit.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(WindowFit, AWindowTooLargeForTheDisplayShrinksInsideItKeepingItsAspect) {
    struct Case {
        const char* what;
        int w, h, ax, ay, aw, ah;
        WindowPlace want;
    } cases[] = {
        {"fits: as asked, centred", 540, 960, 0, 0, 1280, 1024, {370, 32, 540, 960}},
        {"too tall for a 1024-pixel display", 720, 1280, 0, 0, 1280, 1024, {352, 0, 576, 1024}},
        {"a panel takes the top", 720, 1280, 0, 40, 1280, 984, {363, 40, 553, 984}},
        {"too wide", 2000, 1000, 0, 0, 1000, 1000, {0, 250, 1000, 500}},
        {"no area known: as asked", 540, 960, 0, 0, 0, 0, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        WindowPlace p = FitWindow(c.w, c.h, c.ax, c.ay, c.aw, c.ah);
        EXPECT_EQ(p, c.want) << c.what << ": got " << p.x << "," << p.y << " " << p.width << "x"
                             << p.height;
        EXPECT_GE(p.y, c.ay) << c.what;
        if (c.ah > 0) {
            EXPECT_LE(p.y + p.height, c.ay + c.ah) << c.what;
        }
    }
}
