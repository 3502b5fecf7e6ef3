// The way-through check on small hand-made sets: when a row can be reached, how wide obstacles
// close their neighbours, the gate set's every gap, and how close the course clock lets two sets
// follow each other.
#include <gtest/gtest.h>

#include "game/course/CourseRoute.h"

namespace velmora {
namespace {

CourseSet SetOf(const std::string& grid, float spacing, bool gates = false) {
    std::string text = "spacing = " + std::to_string(spacing) + "\n" +
                       (gates ? "gates = yes\n" : "") + "rows:\n" + grid;
    CourseSetResult r = CourseSetFile::Parse(text, "Test.set");
    EXPECT_TRUE(r.ok) << r.error.Describe();
    return r.set;
}

// 10 units a second; a lane change takes 0.1 s, so one change per world unit of free gap.
// Rows reach 1 unit up and down (obstacle and wafer both 1 high).
CourseRouteModel Model() {
    CourseRouteModel m;
    m.topSpeed = 10;
    m.laneChangeSeconds = 0.1f;
    m.wafer = {1, 1};
    m.obstacles.fill({1, 1});
    return m;
}

TEST(CourseRoute, ARowIsReachedOnlyWhenTheGapAllowsEveryLaneChange) {
    // Left edge open, then right edge open: four lane changes between the rows.
    const std::string grid = ".CCCC\nCCCC.\n";
    struct Case {
        float spacing;
        bool ok;
    } cases[] = {
        {2.0f + 0.1f + 4.05f, true},   // reach 2 (with clearance 0.1), then 4 changes
        {2.0f + 0.1f + 3.95f, false},  // only three changes fit
        {1.5f, false},                 // the rows overlap the wafer at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        CourseRouteResult r = CourseRoute::Check(SetOf(grid, c.spacing), Model());
        EXPECT_EQ(r.ok, c.ok) << r.why;
        if (!c.ok) {
            EXPECT_EQ(r.row, 1);
            EXPECT_NE(r.why.find("line 4"), std::string::npos) << r.why;
        }
    }
}

TEST(CourseRoute, RowsWithoutObstaclesLeaveTheWayOpen) {
    // Spawn-point rows add distance, never walls.
    CourseRouteModel m = Model();
    EXPECT_FALSE(CourseRoute::Check(SetOf(".CCCC\nCCCC.\n", 3), m).ok);
    EXPECT_TRUE(CourseRoute::Check(SetOf(".CCCC\nwwwww\ncpcpc\nCCCC.\n", 3), m).ok);
    // A full row of obstacles is never passed, whatever the spacing.
    CourseRouteResult r = CourseRoute::Check(SetOf("C....\n.....\nKKDSW\n", 50), m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.row, 2);
}

TEST(CourseRoute, AnObstacleWideEnoughToTouchTheNextLaneClosesItToo) {
    CourseRouteModel m = Model();
    CourseRow row{CourseCell::Empty, CourseCell::Empty, CourseCell::Watermelon, CourseCell::Empty,
                  CourseCell::Empty};
    struct Case {
        float width;
        uint32_t closed;
    } cases[] = {
        {1.0f, 0b00100},
        {3.4f, 0b00100},  // 2.2 + clearance < 2.3 apart: the neighbours stay open
        {3.7f, 0b01110},  // reaches into both neighbours
        {8.2f, 0b11111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        m.obstacles[static_cast<size_t>(ObstacleIndex(CourseCell::Watermelon))] = {c.width, 1};
        EXPECT_EQ(CourseRoute::ClosedLanes(row, m), c.closed);
    }
    // Only the tallest obstacle of a row counts for its reach.
    m.obstacles[static_cast<size_t>(ObstacleIndex(CourseCell::Chip))] = {1, 3};
    row[0] = CourseCell::Chip;
    EXPECT_FLOAT_EQ(CourseRoute::Reach(row, m), (3 + 1) / 2.0f + 0.05f);
    EXPECT_FLOAT_EQ(CourseRoute::Reach(CourseRow{}, m), 0);
}

TEST(CourseRoute, TheGateSetMustPassHoweverItsGapsFall) {
    CourseRouteModel m = Model();
    const std::string sticks = "SSSSS\nSSSSS\nSSSSS\nSSSSS\n";
    CourseRouteResult tight = CourseRoute::CheckEveryGate(SetOf(sticks, 5.0f, true), m);
    EXPECT_FALSE(tight.ok);
    EXPECT_NE(tight.why.find("with the gaps in lanes"), std::string::npos) << tight.why;
    EXPECT_TRUE(CourseRoute::CheckEveryGate(SetOf(sticks, 6.2f, true), m).ok);
    // Without the gates setting the rows stay closed.
    EXPECT_FALSE(CourseRoute::CheckEveryGate(SetOf(sticks, 6.2f), m).ok);
}

TEST(CourseRoute, TheGapToTheNextSetRunsFromTheLastObstacleRowToTheFirst) {
    CourseRouteModel m = Model();
    CourseSet before = SetOf("C....\n.....\n..C..\n", 2);  // last obstacle row 4 below the top
    CourseSet after = SetOf(".....\nC....\n", 3);          // first obstacle row 3 below the top
    // 20 apart at the tops: 20 + 3 - 4 - 2.1 reach = 16.9 units, 1.69 s at 10 a second.
    EXPECT_NEAR(CourseRoute::SecondsBetween(before, after, 20, m), 1.69f, 1e-4f);
}

TEST(CourseRoute, TheClockPlacesSetsAnIntervalPlusAStepApart) {
    // With no ramp, a set follows after ceil(interval / multiplier) + 1 steps; a pause once the
    // clock is full takes one step of travel off.
    struct Case {
        float interval, multiplier, distance;
    } cases[] = {
        {3, 1.0f, 10 * 1.0f * (4 - 1)},
        {3, 1.5f, 10 * 1.5f * (3 - 1)},
        {3.5f, 1.0f, 10 * 1.0f * (5 - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        CourseClock clock{10, c.interval, c.multiplier, 0};
        clock.runSeconds = 30;
        EXPECT_NEAR(clock.MinSpawnDistance(), c.distance, 0.2f);
    }
    // The ramp stops one frame's quarter step past its cap.
    CourseClock ramp{10, 3, 0.9f, 0.02f};
    float top = ramp.TopMultiplier();
    EXPECT_GT(top, 1.4f);
    EXPECT_LE(top, 1.4f + 0.02f * 0.25f / 90 + 1e-5f);
}

}  // namespace
}  // namespace velmora
