// The wheel's draw: every row of the prize table from a scripted random source, and the stop
// angles that put each sector under the pointer.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/meta/wheel/WheelPrizes.h"

namespace velmora::test {
namespace {

TEST(WheelPrizes, EveryRowOfTheTable) {
    struct Case {
        std::initializer_list<int32_t> draws;  // the sector draw, then the coin or the mystery
        bool waferTenOwned;
        int32_t sector, mystery;
        const char* text;
    };
    const Case cases[] = {
        {{1, 1}, false, 0, 0, "100 Cupcakes"},   {{1, 0}, false, 2, 0, "10 Chocos"},
        {{2}, false, 1, 0, "2000 Wapples"},      {{11}, false, 1, 0, "2000 Wapples"},
        {{12}, false, 2, 0, "10 Chocos"},        {{16}, false, 2, 0, "10 Chocos"},
        {{17}, false, 3, 0, "1 Headstart"},      {{36}, false, 3, 0, "1 Headstart"},
        {{37}, false, 6, 0, "10000 Wapples"},    {{38}, false, 6, 0, "10000 Wapples"},
        {{39}, false, 5, 0, "1 Cupcake"},        {{58}, false, 5, 0, "1 Cupcake"},
        {{59, 3}, false, 4, 0, "A New Wafer"},  // no second draw while wafer 10 is missing
        {{63}, false, 4, 0, "A New Wafer"},      {{59, 1}, true, 4, 1, "4000 Wapples"},
        {{60, 2}, true, 4, 2, "3000 Wapples"},   {{61, 3}, true, 4, 3, "10 Cupcakes"},
        {{62, 4}, true, 4, 4, "3 Chocos"},       {{63, 5}, true, 4, 5, "3 Cupcakes"},
        {{64}, false, 7, 0, "1 Choco"},          {{75}, false, 7, 0, "1 Choco"},
        {{76}, false, 8, 0, "1 Double Wapples"}, {{95}, false, 8, 0, "1 Double Wapples"},
        {{96}, false, 9, 0, "2 more spins"},     {{100}, false, 9, 0, "2 more spins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "draw " << *c.draws.begin() << ", wafer 10 "
                                          << (c.waferTenOwned ? "owned" : "missing"));
        Random random;
        random.Script(c.draws);
        random.Script({42});  // what the next draw would see
        const wheel::Draw d = wheel::DrawPrize(random, c.waferTenOwned);
        EXPECT_EQ(d.targetGeneral, c.sector);
        EXPECT_EQ(d.mysteryDecider, c.mystery);
        EXPECT_EQ(d.text, c.text);
        if (c.draws.size() == 1 || (c.sector == 4 && !c.waferTenOwned)) {
            // The scripted second value is still there for the next draw: only one was taken.
            EXPECT_EQ(random.Range(0, 100), c.draws.size() == 1 ? 42 : *(c.draws.begin() + 1));
        }
    }
}

TEST(WheelPrizes, OwningWaferTenNeverDrawsAWafer) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) EXPECT_NE(wheel::DrawPrize(random, true).text, "A New Wafer");
}

TEST(WheelPrizes, StopAnglesSurroundEachSectorsTurn) {
    const wheel::StopPoints p = wheel::MakeStopPoints();
    EXPECT_EQ(p[0], (std::array<float, 5>{348, 354, 0, 6, 12}));
    EXPECT_EQ(p[4], (std::array<float, 5>{132, 138, 144, 150, 156}));
    EXPECT_EQ(p[9], (std::array<float, 5>{312, 318, 324, 330, 336}));
    // Every stop lies within its own 36-degree sector, whose middle is 36k.
    for (int k = 0; k < wheel::kSectors; ++k)
        for (float a : p[static_cast<size_t>(k)]) {
            float off = std::fmod(a - 36.0f * static_cast<float>(k) + 540.0f, 360.0f) - 180.0f;
            EXPECT_LT(std::fabs(off), 18.0f) << "sector " << k << " stop " << a;
        }
}

}  // namespace
}  // namespace velmora::test
