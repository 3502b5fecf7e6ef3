#pragma once
// CourseRoute: can a person find a way through the course sets? The wafer is held at one height
// and only changes lanes; the sets rise past it. Each row of obstacles closes some lanes for as
// long as it overlaps the wafer; between two rows the wafer can change lanes, at a person's pace:
//
// - A row can only be steered for once it has come into view at the bottom of the course and
//   the player has had their reaction time to see it (`reactionSeconds`).
// - Each further lane change is a decision of its own: inputs come at most one a
//   `decisionSeconds`, and never while a lane change is still running, since the controls drop
//   those (`laneChangeSeconds`).
// - A lane change fills both lanes for its whole length and none may overlap a row, so the way
//   holds however the frames fall.
//
// A course passes when a player who, row after row, heads for any open lane they can still
// reach never ends in a lane with no way on: from every lane the wafer may be in when the
// course starts, and from every lane a row leaves open and reachable. No foresight is needed,
// so a new player who does not know the sets can always get through.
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

// How fast a person plays. The defaults are an attentive player on a phone:
// - 0.4 s from a row coming into view to the first input: a simple visual reaction takes about
//   a quarter of a second, choosing a side adds about a tenth, and the touch screen and display
//   add a few hundredths more.
// - 0.2 s between lane-change inputs: five taps or short swipes a second, a pace a player keeps
//   up without losing count (the fastest repeated tapping is nearer 0.15 s).
struct PersonPace {
    float reactionSeconds = 0.4f;
    float decisionSeconds = 0.2f;
};

struct CourseRouteModel {
    // Speed of the sets at the top of the ramp, world units per second.
    float topSpeed = 0;
    // Seconds from a lane-change input until the wafer stands on the next lane and the controls
    // take the next input.
    float laneChangeSeconds = 0;
    // How far below the wafer's centre a row's centre comes into view.
    float sightDistance = 0;
    PersonPace pace;
    // The wafer's collider.
    CourseExtent wafer;
    // The collider of each obstacle kind, indexed by ObstacleIndex.
    std::array<CourseExtent, 5> obstacles{};
};

struct CourseRouteResult {
    bool ok = false;
    int32_t row = -1;  // the row no lane leads to, when not ok (of the set it belongs to)
    std::string why;
};

class CourseRoute {
  public:
    // Lane changes a person makes in `seconds`, counted from the moment they may give the
    // first input until the last change must be over.
    static int32_t LaneChangesIn(float seconds, const CourseRouteModel& model);
    // Lanes a row closes, bit i for lane i: an obstacle closes its own lane and any other lane
    // close enough for the wafer there to touch it.
    static uint32_t ClosedLanes(const CourseRow& row, const CourseRouteModel& model);
    // Half the depth of the band in which a row touches the wafer; 0 for a row without obstacles.
    static float Reach(const CourseRow& row, const CourseRouteModel& model);
    // Way through one arrangement of rows, from any lane.
    static CourseRouteResult Check(const CourseSet& set, const CourseRouteModel& model);
    // The gate set: every way its four gaps can fall. Other sets: as Check.
    static CourseRouteResult CheckEveryGate(const CourseSet& set, const CourseRouteModel& model);
    // Way through `set` followed by `next`, whose top row is `spawnDistance` below the top row of
    // `set`, from any lane; every way the gaps of a gate set can fall. `set` on its own is
    // taken to pass (CheckEveryGate).
    static CourseRouteResult CheckFollowing(const CourseSet& set, const CourseSet& next,
                                            float spawnDistance, const CourseRouteModel& model);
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
    // The mean distance between the tops of two sets over the run, without pauses.
    float MeanSpawnDistance() const;
    // The multiplier at the top of the ramp.
    float TopMultiplier() const;
};

}  // namespace velmora
