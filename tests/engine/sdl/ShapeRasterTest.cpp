// The shape masks cover what each shape should and leave the rest clear.
#include "engine/backend/sdl/ShapeRaster.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
// The mask holds one byte per pixel, row after row from the top, so w must be the mask's own
// width: in a 200 wide mask, (5, 25) is byte 25 * 200 + 5 = 5005.
int At(const std::vector<uint8_t>& m, int w, int x, int y) {
    return m[static_cast<size_t>(y * w + x)];
}
}  // namespace

TEST(ShapeRaster, EachShapeCoversItsInsideAndNotItsOutside) {
    struct Probe {
        int x, y;
        bool covered;
    };
    struct Case {
        Shape shape;
        // The corner radius in pixels, which matters to the rounded rectangle here. Its corner arc
        // is centred at (30, 30), about 42 pixels from (0, 0), so that pixel lies outside the
        // radius of 30 and stays clear.
        float radius;
        std::vector<Probe> probes;  // on a 100 x 100 mask, row 0 at the top
    } cases[] = {
        {Shape::Rect, 0, {{0, 0, true}, {99, 99, true}, {50, 50, true}}},
        {Shape::RoundedRect,
         30,
         {{0, 0, false}, {99, 0, false}, {50, 1, true}, {1, 50, true}, {50, 50, true}}},
        {Shape::Circle, 0, {{50, 50, true}, {2, 2, false}, {50, 1, true}, {97, 97, false}}},
        {Shape::Ring, 0, {{50, 50, false}, {50, 5, true}, {5, 50, true}, {1, 1, false}}},
        {Shape::Triangle,
         0,
         {{5, 5, false}, {95, 5, false}, {50, 5, true}, {50, 95, true}, {2, 97, true}}},
        {Shape::Diamond,
         0,
         {{5, 5, false}, {50, 50, true}, {50, 3, true}, {3, 50, true}, {95, 95, false}}},
        {Shape::Star,
         0,
         {{50, 50, true}, {50, 10, true}, {50, 97, false}, {5, 5, false}, {30, 30, false}}},
        {Shape::Capsule, 0, {{0, 0, false}, {50, 50, true}, {50, 1, true}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> mask;
        RasterShape(c.shape, 100, 100, c.radius, mask);
        ASSERT_EQ(mask.size(), 10000u);
        for (const Probe& p : c.probes) {
            // Coverage runs from 0 to 255. The limits of 200 and 30 allow for a little smoothing
            // near an edge, while a half covered pixel fails either way.
            int v = At(mask, 100, p.x, p.y);
            if (p.covered)
                EXPECT_GT(v, 200) << "shape " << static_cast<int>(c.shape) << " at " << p.x << ","
                                  << p.y;
            else
                EXPECT_LT(v, 30) << "shape " << static_cast<int>(c.shape) << " at " << p.x << ","
                                 << p.y;
        }
    }
}

TEST(ShapeRaster, EdgesAreSmoothedAndLongShapesKeepTheirProportions) {
    std::vector<uint8_t> mask;
    RasterShape(Shape::Circle, 200, 50, 0, mask);  // an ellipse
    ASSERT_EQ(mask.size(), 10000u);
    EXPECT_GT(At(mask, 200, 5, 25), 200) << "reaches the left end";
    // The half axes are 100 and 25, so (2, 2) is 98% of the way out across and 92% up, well
    // outside the curve.
    EXPECT_LT(At(mask, 200, 2, 2), 30) << "an ellipse, not a rectangle";
    int partial = 0;
    for (uint8_t v : mask) partial += v > 0 && v < 255;
    EXPECT_GT(partial, 100) << "anti-aliased edge pixels";
    // The mask still holds the ellipse's 10000 bytes, so a shape without width has to empty it,
    // not leave it alone.
    RasterShape(Shape::Ring, 0, 10, 0, mask);
    EXPECT_TRUE(mask.empty());
}

TEST(ShapeRaster, ATurnedShapeIsDrawnTurnedInALargerMask) {
    struct Case {
        float angle;
        // The size of the box around the turned 100 x 50 shape. At 45 degrees a side is (100 + 50)
        // * 0.7071 = 106.07, rounded up to 107; at quarter turns a tiny error in the cosine must
        // not add a pixel.
        int w, h;
    } sizes[] = {{0, 100, 50}, {90, 50, 100}, {180, 100, 50}, {45, 107, 107}, {-90, 50, 100}};
    for (const Case& c : sizes) {
        int w = 0, h = 0;
        TurnedSize(100, 50, c.angle, w, h);
        EXPECT_EQ(w, c.w) << c.angle;
        EXPECT_EQ(h, c.h) << c.angle;
    }
    // A triangle pointing up, turned a quarter counter-clockwise, points left.
    std::vector<uint8_t> mask;
    int w = 0, h = 0;
    RasterShape(Shape::Triangle, 100, 100, 0, 90, w, h, mask);
    ASSERT_EQ(w, 100);
    ASSERT_EQ(h, 100);
    EXPECT_GT(At(mask, w, 5, 50), 200) << "the tip, now on the left";
    EXPECT_LT(At(mask, w, 5, 5), 30) << "beside the tip";
    // This corner is clear in the unturned triangle, so it shows that the base has moved.
    EXPECT_GT(At(mask, w, 95, 5), 200) << "the base, now on the right";
    EXPECT_GT(At(mask, w, 95, 95), 200);
}
