#pragma once
// The course's way-through check at load: every set must leave the wafer a way through at the
// top of the speed ramp, measured with the values the screen is built from (the course speed and
// its ramp, the wafer's lane change and hitbox, the obstacles' colliders). A set without one stops
// the start with its file and the row no lane reaches.
#include <string>
#include <vector>

#include "game/course/CourseRoute.h"
#include "game/course/CourseSetFile.h"

namespace velmora {

struct Tuning;

// The model of the wafer and the course the check measures with.
CourseRouteModel RouteModelOf(const Tuning& tuning, float frameSeconds = 1.0f / 90.0f);

// True when every set has a way through; otherwise false, with "folder/Name.set:line: ..." in
// `error`.
bool CheckRoutes(const std::vector<CourseSet>& sets, const CourseRouteModel& model,
                 const std::string& setsFolder, std::string& error);

}  // namespace velmora
