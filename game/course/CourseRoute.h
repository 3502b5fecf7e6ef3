#pragma once
// CourseRoute: does a course set leave the wafer a way through? The wafer is held at one height
// and only changes lanes; the set rises past it. Each row of obstacles closes some lanes for as
// long as it overlaps the wafer, and between two rows the wafer has the time the set needs to
// rise the free distance between them, in which it can make a whole number of lane changes.
//
// The check is cautious where the game is generous: a lane change counts as filling both lanes
// for its whole length, and none may overlap a row. A set that passes has a way through however
// the frames fall.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/course/CourseSetFile.h"

namespace velmora {

struct CourseExtent {
    float width = 0;
    float height = 0;
};

struct CourseRouteModel {
    // Speed of the sets at the top of the ramp, world units per second.
    float topSpeed = 0;
    // Seconds from the start of one lane change until the next can start.
    float laneChangeSeconds = 0;
    // The wafer's collider.
    CourseExtent wafer;
    // The collider of each obstacle kind, indexed by ObstacleIndex.
    std::array<CourseExtent, 5> obstacles{};
};

struct CourseRouteResult {
    bool ok = false;
    int32_t row = -1;  // the first row no lane reaches, when not ok
    std::string why;
};

class CourseRoute {
  public:
    // Lane changes the wafer can make in `seconds` of free time.
    static int32_t LaneChangesIn(float seconds, const CourseRouteModel& model);
    // Lanes a row closes, bit i for lane i: an obstacle closes its own lane and any other lane
    // close enough for the wafer there to touch it.
    static uint32_t ClosedLanes(const CourseRow& row, const CourseRouteModel& model);
    // Half the depth of the band in which a row touches the wafer; 0 for a row without obstacles.
    static float Reach(const CourseRow& row, const CourseRouteModel& model);
    // Way through one arrangement of rows, starting from any lane.
    static CourseRouteResult Check(const CourseSet& set, const CourseRouteModel& model);
    // The gate set: every way its four gaps can fall. Other sets: as Check.
    static CourseRouteResult CheckEveryGate(const CourseSet& set, const CourseRouteModel& model);
    // Free time between this set's last obstacle row and the first obstacle row of a set placed
    // `spawnDistance` below it, when that one is `next`.
    static float SecondsBetween(const CourseSet& set, const CourseSet& next, float spawnDistance,
                                const CourseRouteModel& model);
};

// The course clock of one uninterrupted REGULAR run, to learn how close two sets can follow
// each other: the spawner steps once a second, the multiplier ramps as the run does.
struct CourseClock {
    float objectSpeed = 0;
    float intervalInSeconds = 0;
    float startMultiplier = 0.9f;
    float multiplierIncreaseRate = 0;
    float maxSpeed = 1.4f;
    float frameSeconds = 1.0f / 90.0f;
    float runSeconds = 300;

    // The least distance between the tops of two sets placed one after the other. A pause that
    // starts once the clock is full lets the next set come in while the course stands still, so
    // one step of travel is taken off.
    float MinSpawnDistance() const;
    // The multiplier at the top of the ramp.
    float TopMultiplier() const;
};

}  // namespace velmora
