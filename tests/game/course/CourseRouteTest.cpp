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

// 10 units a second. A lane change takes 0.1 s and a person gives an input at most every
// 0.2 s, 0.4 s after a row comes into view 20 units below the wafer. Rows reach 1 unit up and
// down (obstacle and wafer both 1 high, plus the clearance).
CourseRouteModel Model() {
    CourseRouteModel m;
    m.topSpeed = 10;
    m.laneChangeSeconds = 0.1f;
    m.sightDistance = 20;
    m.pace = {0.4f, 0.2f};
    m.wafer = {1, 1};
    m.obstacles.fill({1, 1});
    return m;
}

TEST(CourseRoute, APersonChangesLanesOneDecisionApart) {
    CourseRouteModel m = Model();
    struct Case {
        float seconds;
        int32_t changes;
    } cases[] = {
        {0.09f, 0}, {0.1f, 1}, {0.29f, 1}, {0.3f, 2}, {0.7f, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CourseRoute::LaneChangesIn(c.seconds, m), c.changes) << c.seconds;
    // Inputs given during a lane change are dropped: a faster player is held to the wafer's pace.
    m.pace.decisionSeconds = 0.01f;
    EXPECT_EQ(CourseRoute::LaneChangesIn(0.3f, m), 3);
}

TEST(CourseRoute, ARowIsReachedOnlyWhenTheGapAllowsEveryLaneChange) {
    // Left edge open, then right edge open: four lane changes between the rows, 0.7 s, and the
    // second row must be in view 0.4 s before the wafer may start.
    const std::string grid = ".CCCC\nCCCC.\n";
    struct Case {
        float spacing;
        bool ok;
    } cases[] = {
        {2.1f + 7.05f, true},   // reach 2.1, then 0.7 s of changes
        {2.1f + 6.95f, false},  // only three changes fit
        {1.5f, false},          // the rows overlap the wafer at once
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

TEST(CourseRoute, ARowCanOnlyBeSteeredForOnceItHasBeenSeen) {
    // The first row comes into view 20 units (2 s) before it reaches the wafer; 0.4 s go to
    // the reaction, so a wafer at the far side must cross in 1.6 s less the row's reach.
    CourseRouteModel m = Model();
    CourseSet farLeft = SetOf(".CCCC\n", 2);
    EXPECT_TRUE(CourseRoute::Check(farLeft, m).ok);
    m.sightDistance = 4 + 1.05f + 0.7f * 10 - 0.1f;  // 0.4 s + 0.7 s of crossing, less a bit
    CourseRouteResult r = CourseRoute::Check(farLeft, m);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.why.find("from lane 4 as the course comes in"), std::string::npos) << r.why;
    m.sightDistance += 0.2f;
    EXPECT_TRUE(CourseRoute::Check(farLeft, m).ok);
    // A row that comes into view late leaves less time, however long the gap before it.
    m.sightDistance = 8;
    EXPECT_FALSE(CourseRoute::Check(SetOf("CCCC.\n.....\n.....\n.....\n.....\n.CCCC\n", 5), m).ok);
}

TEST(CourseRoute, NoOpenLaneAPersonMayTakeLeadsIntoADeadEnd) {
    // Row 1 leaves both edges open; row 2, close behind, only the left one. A player on the
    // right edge cannot get across, so the set fails although a way exists.
    CourseRouteModel m = Model();
    CourseRouteResult r = CourseRoute::Check(SetOf(".CCC.\n.....\n.CCCC\n", 2), m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.row, 2);
    EXPECT_NE(r.why.find("from lane 4 after"), std::string::npos) << r.why;
    // With the right edge closed in row 1 the same row 2 is fine.
    EXPECT_TRUE(CourseRoute::Check(SetOf(".CCCC\n.....\n.CCCC\n", 2), m).ok);
}

TEST(CourseRoute, RowsWithoutObstaclesLeaveTheWayOpen) {
    // Spawn-point rows add distance, never walls.
    CourseRouteModel m = Model();
    EXPECT_FALSE(CourseRoute::Check(SetOf(".CCCC\nCCCC.\n", 3), m).ok);
    EXPECT_TRUE(CourseRoute::Check(SetOf(".CCCC\nwwwww\ncpcpc\nCCCC.\n", 4), m).ok);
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
    CourseRouteResult tight = CourseRoute::CheckEveryGate(SetOf(sticks, 8.0f, true), m);
    EXPECT_FALSE(tight.ok);
    EXPECT_NE(tight.why.find("with the gaps of Test in lanes"), std::string::npos) << tight.why;
    EXPECT_TRUE(CourseRoute::CheckEveryGate(SetOf(sticks, 9.2f, true), m).ok);
    // Without the gates setting the rows stay closed.
    EXPECT_FALSE(CourseRoute::CheckEveryGate(SetOf(sticks, 9.2f), m).ok);
}

TEST(CourseRoute, TheNextSetMustBeReachableFromWhereverTheLastOneLeftTheWafer) {
    CourseRouteModel m = Model();
    CourseSet leavesLeft = SetOf(".CCCC\n", 2);         // only the left edge open
    CourseSet opensRight = SetOf(".....\nCCCC.\n", 3);  // first row 3 below the top
    // From lane 0 to lane 4: 2.1 of reach and 0.7 s, 7 units, between the rows.
    CourseRouteResult close = CourseRoute::CheckFollowing(leavesLeft, opensRight, 5.9f, m);
    EXPECT_FALSE(close.ok);
    EXPECT_NE(close.why.find("Test then Test"), std::string::npos) << close.why;
    EXPECT_TRUE(CourseRoute::CheckFollowing(leavesLeft, opensRight, 6.3f, m).ok);
    // Sets that overlap are checked as their rows fall together.
    EXPECT_TRUE(CourseRoute::CheckFollowing(leavesLeft, SetOf("C....\n", 1), 4, m).ok);
    EXPECT_FALSE(CourseRoute::CheckFollowing(leavesLeft, SetOf("C....\n", 1), 1, m).ok);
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
