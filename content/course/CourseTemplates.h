#pragma once
// The templates the course is copied from: one per set file, each a root with its SetMover and
// the obstacles and spawn points of its grid, and the burst of sparkles of the opening.
#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/course/CourseSetFile.h"

namespace velmora {

// How an obstacle of one kind looks and where it can be touched.
// The collider lies inside the drawn shape, a little smaller, so a graze is forgiven and a hit
// is always seen: round sweets are touched by a circle, the others by a box.
struct ObstacleLook {
    const char* name;
    Vec2 sprite;    // drawn size, world units, before the turn
    Vec2 collider;  // touched size before the turn; a round one's diameter is its x
    bool round;     // a circle collider
    Color color;    // for backends that draw the basic shape of a look
    float turn;     // degrees about the screen's axis: the stick lies across its lane
};

// Chip, cookie, donut, stick and watermelon, indexed by ObstacleIndex.
const std::array<ObstacleLook, 5>& ObstacleLooks();

// Gives a spawn point of a set what it needs to bring its pickup; `set` is the set's root.
using SpawnPointDresser = std::function<void(GameObject& point, GameObject& set)>;

// A set's template. Its children stand at the lane positions when the root is placed at world
// x = originX; the top row is at the root's height and the others follow below it. `dresser`
// is asked each time the template is copied, so it may be set after the template is made.
Template MakeSetTemplate(const CourseSet& set, float originX, const SpawnPointDresser* dresser);

// The sparkles the light ray ends in.
Template MakeBurstTemplate();

}  // namespace velmora
