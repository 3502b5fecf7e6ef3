// The overlap test between two trigger shapes: exact edges and corners, turned boxes, and
// shapes that only touch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/TriggerShape.h"

using namespace velmora;

namespace {
// Checks the overlap test on a table of shape pairs, many of them just touching or just missing,
// and then the bounds that a turned box reports. Shapes come from small helpers that take an angle
// in radians and hand the box its cosine and sine. Distances are chosen so that comparing upright
// bounds alone would give wrong answers for some pairs.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 4;  // 45 degrees

// `half` holds half extents, so a box with 0.5 on both axes is one unit wide.
TriggerShape Turned(Vec2 at, Vec2 half, float angle) {
    return TriggerShape::Box(at, half, std::cos(angle), std::sin(angle));
}
TriggerShape UnitBox(Vec2 at, float angle = 0) { return Turned(at, {0.5f, 0.5f}, angle); }
}  // namespace

// The circle at (0.9, 0.9) is 0.566 from the box's corner, so radius 0.57 reaches it and 0.55 does
// not. The turned box's face is 0.631 from (0.8, 0.8), between 0.6 and 0.65.
TEST(TriggerShape, OverlapsWhereTheShapesMeetAndNowhereElse) {
    struct Case {
        const char* what;
        TriggerShape a, b;
        bool overlaps;
    } cases[] = {
        {"boxes side by side, touching", UnitBox({0, 0}), UnitBox({1, 0}), true},
        {"boxes side by side, apart", UnitBox({0, 0}), UnitBox({1.01f, 0}), false},
        {"boxes meeting at a corner", UnitBox({0, 0}), UnitBox({1, 1}), true},
        {"circle just inside a box's corner", UnitBox({0, 0}), TriggerShape::Circle({0.9f, 0.9f}, 0.57f), true},
        {"circle off a box's corner, though its bounds meet", UnitBox({0, 0}),
         TriggerShape::Circle({0.9f, 0.9f}, 0.55f), false},
        {"circle against a box's side", UnitBox({0, 0}), TriggerShape::Circle({0, -1}, 0.5f), true},
        {"circles touching", TriggerShape::Circle({0, 0}, 1), TriggerShape::Circle({0, 2}, 1), true},
        {"circles apart along a diagonal", TriggerShape::Circle({0, 0}, 1), TriggerShape::Circle({1.5f, 1.5f}, 1),
         false},
        // A unit box turned 45 degrees reaches 0.707 along the axes but only 0.5 along the diagonal.
        {"turned box's point into an upright box", UnitBox({0, 0}, kQuarterTurn), UnitBox({1.2f, 0}), true},
        {"turned box clear of an upright box's corner", UnitBox({0, 0}, kQuarterTurn), UnitBox({1.1f, 1.1f}),
         false},
        {"turned box against a circle on its diagonal", UnitBox({0, 0}, kQuarterTurn),
         TriggerShape::Circle({0.8f, 0.8f}, 0.65f), true},
        {"turned box clear of a circle on its diagonal", UnitBox({0, 0}, kQuarterTurn),
         TriggerShape::Circle({0.8f, 0.8f}, 0.6f), false},
        {"two turned boxes, one inside the other", UnitBox({0, 0}, 0.3f), UnitBox({0.1f, 0.1f}, 1.1f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.what;
        // Swapping the arguments catches a test that checks only the first shape's axes.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.what << " (the other way round)";
    }
}

TEST(TriggerShape, ATurnedBoxBoundsItsCorners) {
    const TriggerShape s = Turned({2, 3}, {1, 0.5f}, kQuarterTurn);
    // At 45 degrees both half extents add to the reach: 1.5 / 1.414 = 1.061, giving a minX of
    // 0.939 and a maxY of 4.061.
    const float reach = (1 + 0.5f) / std::numbers::sqrt2_v<float>;
    EXPECT_NEAR(s.minX, 2 - reach, 1e-5f);
    EXPECT_NEAR(s.maxY, 3 + reach, 1e-5f);
}
