#include "game/course/CourseRoute.h"

#include <cmath>

namespace velmora {

namespace {

constexpr uint32_t kAllLanes = (1u << kCourseLanes) - 1;
// Colliders that only just touch still meet; keep this much clear of them.
constexpr float kClearance = 0.05f;

bool HasObstacle(const CourseRow& row) {
    for (CourseCell c : row)
        if (IsObstacle(c)) return true;
    return false;
}

// Every lane within `changes` lane changes of a lane in `lanes`.
uint32_t Spread(uint32_t lanes, int32_t changes) {
    uint32_t out = lanes;
    for (int32_t i = 0; i < changes && out != kAllLanes; ++i)
        out |= ((out << 1) | (out >> 1)) & kAllLanes;
    return out;
}

int32_t FirstObstacleRow(const CourseSet& set) {
    for (size_t i = 0; i < set.rows.size(); ++i)
        if (HasObstacle(set.rows[i])) return static_cast<int32_t>(i);
    return -1;
}

int32_t LastObstacleRow(const CourseSet& set) {
    for (size_t i = set.rows.size(); i-- > 0;)
        if (HasObstacle(set.rows[i])) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

int32_t CourseRoute::LaneChangesIn(float seconds, const CourseRouteModel& model) {
    if (!(seconds > 0) || !(model.laneChangeSeconds > 0)) return 0;
    return static_cast<int32_t>(std::floor(seconds / model.laneChangeSeconds));
}

uint32_t CourseRoute::ClosedLanes(const CourseRow& row, const CourseRouteModel& model) {
    uint32_t closed = 0;
    for (int32_t j = 0; j < kCourseLanes; ++j) {
        int32_t k = ObstacleIndex(row[static_cast<size_t>(j)]);
        if (k < 0) continue;
        float reach =
            (model.obstacles[static_cast<size_t>(k)].width + model.wafer.width) / 2 + kClearance;
        for (int32_t lane = 0; lane < kCourseLanes; ++lane)
            if (std::fabs(kCourseLaneX[static_cast<size_t>(lane)] -
                          kCourseLaneX[static_cast<size_t>(j)]) < reach)
                closed |= 1u << lane;
    }
    return closed;
}

float CourseRoute::Reach(const CourseRow& row, const CourseRouteModel& model) {
    float tallest = -1;
    for (CourseCell c : row)
        if (int32_t k = ObstacleIndex(c); k >= 0)
            tallest = std::fmax(tallest, model.obstacles[static_cast<size_t>(k)].height);
    if (tallest < 0) return 0;
    return (tallest + model.wafer.height) / 2 + kClearance;
}

CourseRouteResult CourseRoute::Check(const CourseSet& set, const CourseRouteModel& model) {
    CourseRouteResult result;
    uint32_t reachable = kAllLanes;  // the gap before a set lets the wafer into any lane
    int32_t previous = -1;
    for (size_t i = 0; i < set.rows.size(); ++i) {
        const CourseRow& row = set.rows[i];
        if (!HasObstacle(row)) continue;
        if (previous >= 0) {
            const CourseRow& before = set.rows[static_cast<size_t>(previous)];
            float distance =
                static_cast<float>(static_cast<int32_t>(i) - previous) * set.rowSpacing;
            float freeSeconds =
                (distance - Reach(before, model) - Reach(row, model)) / model.topSpeed;
            reachable = Spread(reachable, LaneChangesIn(freeSeconds, model));
        }
        reachable &= ~ClosedLanes(row, model) & kAllLanes;
        if (reachable == 0) {
            result.row = static_cast<int32_t>(i);
            int32_t line = i < set.rowLines.size() ? set.rowLines[i] : 0;
            result.why = set.name + ": no open lane of row " + std::to_string(i + 1) + " (line " +
                         std::to_string(line) + ") can be reached in time";
            return result;
        }
        previous = static_cast<int32_t>(i);
    }
    result.ok = true;
    return result;
}

CourseRouteResult CourseRoute::CheckEveryGate(const CourseSet& set, const CourseRouteModel& model) {
    if (!set.gates) return Check(set, model);
    const size_t rows = set.rows.size();
    size_t combinations = 1;
    for (size_t r = 0; r < rows; ++r) combinations *= kCourseLanes;
    CourseSet opened = set;
    for (size_t n = 0; n < combinations; ++n) {
        std::string gaps;
        size_t code = n;
        for (size_t r = 0; r < rows; ++r) {
            size_t gap = code % kCourseLanes;
            code /= kCourseLanes;
            opened.rows[r] = set.rows[r];
            opened.rows[r][gap] = CourseCell::Empty;
            gaps += (r ? "," : "") + std::to_string(gap);
        }
        CourseRouteResult r = Check(opened, model);
        if (!r.ok) {
            r.why += " with the gaps in lanes " + gaps;
            return r;
        }
    }
    CourseRouteResult ok;
    ok.ok = true;
    return ok;
}

float CourseRoute::SecondsBetween(const CourseSet& set, const CourseSet& next, float spawnDistance,
                                  const CourseRouteModel& model) {
    int32_t last = LastObstacleRow(set);
    int32_t first = FirstObstacleRow(next);
    if (last < 0 || first < 0) return INFINITY;
    float distance = spawnDistance + static_cast<float>(first) * next.rowSpacing -
                     static_cast<float>(last) * set.rowSpacing;
    float reach = Reach(set.rows[static_cast<size_t>(last)], model) +
                  Reach(next.rows[static_cast<size_t>(first)], model);
    return (distance - reach) / model.topSpeed;
}

float CourseClock::TopMultiplier() const {
    float m = startMultiplier;
    for (float t = 0; t < runSeconds; t += frameSeconds) {
        if (m <= maxSpeed - 0.3f)
            m += multiplierIncreaseRate * frameSeconds;
        else if (m <= maxSpeed)
            m += multiplierIncreaseRate * 0.25f * frameSeconds;
    }
    return m;
}

float CourseClock::MinSpawnDistance() const {
    float m = startMultiplier;
    double travelled = 0, lastSpawn = 0, least = INFINITY;
    float timePassed = intervalInSeconds / m;  // full at the run start
    bool placed = false;
    double nextStep = 0;
    const int64_t frames = static_cast<int64_t>(runSeconds / frameSeconds);
    for (int64_t f = 0; f <= frames; ++f) {
        const double now = static_cast<double>(f) * frameSeconds;
        if (m <= maxSpeed - 0.3f)
            m += multiplierIncreaseRate * frameSeconds;
        else if (m <= maxSpeed)
            m += multiplierIncreaseRate * 0.25f * frameSeconds;
        travelled += static_cast<double>(objectSpeed) * m * frameSeconds;
        if (now + 1e-6 < nextStep) continue;
        nextStep += 1;
        if (timePassed >= intervalInSeconds / m) {
            if (placed) {
                double stepTravel = static_cast<double>(objectSpeed) * m;
                least = std::fmin(least, travelled - lastSpawn - stepTravel);
            }
            placed = true;
            lastSpawn = travelled;
            timePassed = 0;
        } else {
            timePassed += 1;
        }
    }
    return static_cast<float>(least);
}

}  // namespace velmora
