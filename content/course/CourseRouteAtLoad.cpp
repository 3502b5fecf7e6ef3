#include "content/course/CourseRouteAtLoad.h"

#include <fmt/format.h>

#include <cmath>

#include "content/Tuning.h"
#include "content/course/CourseTemplates.h"
#include "content/player/PlayerContent.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// Where the wafer rides during a run (GameManager::waferDefaultPosition), and the least
// orthographic size the camera takes for any screen (GameManager::SetCamera); a test measures
// both on the built screen.
constexpr float kWaferHeight = -38.1f;
constexpr float kLeastCameraSize = 10.65f;

// Ticks of the widest lane change from one lane to the next, as the wafer counts them.
int32_t TicksPerLane(float interval) {
    int32_t most = 0;
    for (size_t lane = 0; lane + 1 < kCourseLanes; ++lane) {
        for (int dir : {1, -1}) {
            float x = kCourseLaneX[dir > 0 ? lane : lane + 1];
            const float target = kCourseLaneX[dir > 0 ? lane + 1 : lane];
            int32_t ticks = 0;
            while (dir > 0 ? !(x >= target) : !(x <= target)) {
                x += static_cast<float>(dir) * interval;
                ++ticks;
            }
            most = std::max(most, ticks);
        }
    }
    return most;
}

// A box turned about the screen's axis, as the physics sees it.
CourseExtent Turned(Vec2 size, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {std::fabs(size.x * std::cos(a)) + std::fabs(size.y * std::sin(a)),
            std::fabs(size.x * std::sin(a)) + std::fabs(size.y * std::cos(a))};
}

}  // namespace

CourseRouteModel RouteModelOf(const Tuning& tuning, float frameSeconds) {
    CourseClock clock;
    clock.objectSpeed = tuning.objectSpeed;
    clock.intervalInSeconds = tuning.intervalInSeconds;
    clock.startMultiplier = 0.9f;  // the screen's start, and every restart
    clock.multiplierIncreaseRate = tuning.multiplierIncreaseRate;
    clock.frameSeconds = frameSeconds;

    CourseRouteModel model;
    model.topSpeed = tuning.objectSpeed * clock.TopMultiplier();
    // The last tick snaps onto the lane on the frame after it is due, and the next change can
    // only be asked for a frame later.
    model.laneChangeSeconds =
        static_cast<float>(TicksPerLane(tuning.player.interval)) * tuning.player.intervalDuration +
        2 * frameSeconds;
    model.wafer = {kWaferHitboxSide, kWaferHitboxSide};
    // The course comes into view at the bottom edge of the camera's run start position. The
    // camera is never smaller than kLeastCameraSize, whatever the screen: the check holds for the
    // least view a player gets.
    model.sightDistance = kWaferHeight - (GameManager::kRunStartPosition.y - kLeastCameraSize);
    for (size_t i = 0; i < model.obstacles.size(); ++i) {
        const ObstacleLook& look = ObstacleLooks()[i];
        model.obstacles[i] = look.round ? CourseExtent{look.collider.x, look.collider.x}
                                        : Turned(look.collider, look.turn);
    }
    return model;
}

bool CheckRoutes(const std::vector<CourseSet>& sets, const CourseRouteModel& model,
                 const std::string& setsFolder, std::string& error) {
    for (const CourseSet& set : sets) {
        const CourseRouteResult r = CourseRoute::CheckEveryGate(set, model);
        if (r.ok) continue;
        const int32_t line = r.row >= 0 && static_cast<size_t>(r.row) < set.rowLines.size()
                                 ? set.rowLines[static_cast<size_t>(r.row)]
                                 : 0;
        error = fmt::format(
            "{}/{}.set:{}: no way through at the top speed ({:g} units a "
            "second): {}",
            setsFolder, set.name, line, model.topSpeed, r.why);
        return false;
    }
    return true;
}

}  // namespace velmora
