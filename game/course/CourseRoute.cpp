#include "game/course/CourseRoute.h"

#include <algorithm>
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

// One obstacle row of a course being checked, at its distance below the course's top row.
struct PlacedRow {
    float offset = 0;
    const CourseRow* row = nullptr;
    const CourseSet* set = nullptr;
    int32_t index = 0;  // the row's index in its set
    float reach = 0;    // CourseRoute::Reach of the row, worked out once a check
};

std::string Where(const PlacedRow& r) {
    int32_t line = static_cast<size_t>(r.index) < r.set->rowLines.size()
                       ? r.set->rowLines[static_cast<size_t>(r.index)]
                       : 0;
    return r.set->name + " row " + std::to_string(r.index + 1) + " (line " + std::to_string(line) +
           ")";
}

std::string LanesOf(uint32_t lanes) {
    std::string out;
    for (int32_t l = 0; l < kCourseLanes; ++l)
        if (lanes & (1u << l)) {
            if (!out.empty()) out += ',';
            out += std::to_string(l);
        }
    return out;
}

void Place(std::vector<PlacedRow>& out, const CourseSet& set, float top) {
    for (size_t i = 0; i < set.rows.size(); ++i)
        if (HasObstacle(set.rows[i]))
            out.push_back({top + static_cast<float>(i) * set.rowSpacing, &set.rows[i], &set,
                           static_cast<int32_t>(i)});
}

// The seconds of the course measured from when the top row's centre passes the wafer's.
struct Timing {
    const CourseRouteModel& model;
    float Centre(const PlacedRow& r) const { return r.offset / model.topSpeed; }
    float Reach(const PlacedRow& r) const { return r.reach / model.topSpeed; }
    float Start(const PlacedRow& r) const { return Centre(r) - Reach(r); }
    float End(const PlacedRow& r) const { return Centre(r) + Reach(r); }
    float InView(const PlacedRow& r) const {
        return Centre(r) - model.sightDistance / model.topSpeed;
    }
    float Period() const { return std::fmax(model.pace.decisionSeconds, model.laneChangeSeconds); }
    // Lane changes that fit before `to`, after `from` (null: the wafer is idle as the course
    // comes in).
    int32_t ChangesBefore(const PlacedRow* from, const PlacedRow& to) const {
        float first = InView(to) + model.pace.reactionSeconds;
        if (from) {
            first = std::fmax(first, End(*from));
            // The last input before `from` may have come just before it: the next one is a
            // decision later.
            first = std::fmax(first, Start(*from) - model.laneChangeSeconds + Period());
        }
        return CourseRoute::LaneChangesIn(Start(to) - first, model);
    }
};

// From the lanes in `from` just after row `i` (or before the course when i is -1), the first
// row that none of them leads to; -1 when the course is passed.
int32_t FirstDeadRow(const std::vector<PlacedRow>& rows, const std::vector<uint32_t>& open,
                     const std::vector<int32_t>& changes, int32_t i, uint32_t from) {
    uint32_t lanes = from;
    for (size_t c = static_cast<size_t>(i + 1); c < rows.size(); ++c) {
        lanes = Spread(lanes, changes[c]) & open[c];
        if (lanes == 0) return static_cast<int32_t>(c);
    }
    return -1;
}

// The lists one check works in, kept from check to check: the gate set alone is checked for
// every way its gaps can fall, hundreds of times at each start.
struct CheckLists {
    std::vector<PlacedRow> rows;
    std::vector<uint32_t> open;
    std::vector<int32_t> changes;  // lane changes on the way into each row
    std::vector<uint32_t> leadsOn;
};

CourseRouteResult CheckRows(CheckLists& lists, const CourseRouteModel& model) {
    CourseRouteResult result;
    std::vector<PlacedRow>& rows = lists.rows;
    // Rows of one set are placed in order already; only two sets placed together interleave.
    auto above = [](const PlacedRow& a, const PlacedRow& b) { return a.offset < b.offset; };
    if (!std::is_sorted(rows.begin(), rows.end(), above))
        std::stable_sort(rows.begin(), rows.end(), above);
    const Timing timing{model};
    const size_t n = rows.size();
    std::vector<uint32_t>& open = lists.open;
    std::vector<int32_t>& changes = lists.changes;
    open.assign(n, 0);
    changes.assign(n, 0);
    for (PlacedRow& r : rows) r.reach = CourseRoute::Reach(*r.row, model);
    for (size_t c = 0; c < n; ++c) {
        open[c] = ~CourseRoute::ClosedLanes(*rows[c].row, model) & kAllLanes;
        changes[c] = timing.ChangesBefore(c ? &rows[c - 1] : nullptr, rows[c]);
    }
    // The lanes of each row from which the rest of the course can be passed, from the last row
    // back; and before the first row.
    std::vector<uint32_t>& leadsOn = lists.leadsOn;
    leadsOn.assign(n, 0);
    uint32_t startLeadsOn = kAllLanes;
    for (size_t c = n; c-- > 0;) {
        uint32_t good = 0;
        for (int32_t l = 0; l < kCourseLanes; ++l) {
            uint32_t lane = 1u << l;
            if (c + 1 == n || (Spread(lane, changes[c + 1]) & leadsOn[c + 1])) good |= lane;
        }
        leadsOn[c] = good & open[c];
    }
    if (n) {
        startLeadsOn = 0;
        for (int32_t l = 0; l < kCourseLanes; ++l)
            if (Spread(1u << l, changes[0]) & leadsOn[0]) startLeadsOn |= 1u << l;
    }
    // Every lane a player may be in as the course comes, and every open lane they may reach
    // after that, must lead on.
    int32_t at = -1;
    uint32_t reached = kAllLanes, stuck = reached & ~startLeadsOn;
    for (size_t c = 0; stuck == 0 && c < n; ++c) {
        reached = Spread(reached, changes[c]) & open[c];
        stuck = reached & ~leadsOn[c];
        if (stuck) at = static_cast<int32_t>(c);
    }
    if (stuck == 0) {
        result.ok = true;
        return result;
    }
    int32_t dead = FirstDeadRow(rows, open, changes, at, stuck);
    const PlacedRow& d = rows[static_cast<size_t>(dead < 0 ? 0 : dead)];
    result.row = d.index;
    result.why = "from lane " + LanesOf(stuck) + " " +
                 (at < 0 ? std::string("as the course comes in")
                         : "after " + Where(rows[static_cast<size_t>(at)])) +
                 ", no open lane of " + Where(d) + " can be reached in time";
    return result;
}

// The gaps of a gate set as one way of opening it falls: named only when a check fails.
struct GateGaps {
    const CourseSet* set = nullptr;  // null for a set without gates
    std::array<size_t, 4> lanes{};
    size_t count = 0;
    // " with the gaps of Name in lanes 0,2,4,1"; "" for a set without gates.
    std::string Describe() const {
        if (!set) return std::string();
        std::string gaps;
        for (size_t r = 0; r < count; ++r) {
            if (r) gaps += ',';
            gaps += std::to_string(lanes[r]);
        }
        return " with the gaps of " + set->name + " in lanes " + gaps;
    }
};

// Every way the four gaps of a gate set can fall: calls `each` with the set opened that way
// and its gaps, until it returns false. With `lastOnly` only the last gate's gap varies and the
// others stay in the middle lane: behind a gate the wafer can only be in its gap, so what
// follows the set depends on that gap alone.
template <typename Each>
bool ForEveryGate(const CourseSet& set, Each each, bool lastOnly = false) {
    if (!set.gates) return each(set, GateGaps{});
    const size_t first = set.FirstGateRow();
    const size_t rows = std::min<size_t>(set.rows.size() - first, 4);
    size_t combinations = 1;
    for (size_t r = lastOnly ? rows - 1 : 0; r < rows; ++r) combinations *= kCourseLanes;
    CourseSet opened = set;
    GateGaps gaps{&set, {}, rows};
    for (size_t n = 0; n < combinations; ++n) {
        size_t code = n;
        for (size_t r = 0; r < rows; ++r) {
            size_t gap = kCourseLanes / 2;
            if (!lastOnly || r + 1 == rows) {
                gap = code % kCourseLanes;
                code /= kCourseLanes;
            }
            opened.rows[first + r] = set.rows[first + r];
            opened.rows[first + r][gap] = CourseCell::Empty;
            gaps.lanes[r] = gap;
        }
        if (!each(opened, gaps)) return false;
    }
    return true;
}

// Way through one arrangement of rows, in lists kept from the check before.
CourseRouteResult CheckOne(const CourseSet& set, const CourseRouteModel& model, CheckLists& lists) {
    lists.rows.clear();
    Place(lists.rows, set, 0);
    CourseRouteResult r = CheckRows(lists, model);
    if (!r.ok) r.why = set.name + ": " + r.why;
    return r;
}

}  // namespace

int32_t CourseRoute::LaneChangesIn(float seconds, const CourseRouteModel& model) {
    // Sums of tenths are not exact in floating point; a millionth of a second is no time.
    constexpr float kSlack = 1e-6f;
    const float move = model.laneChangeSeconds;
    if (!(move > 0) || !(seconds + kSlack >= move)) return 0;
    const float period = std::fmax(model.pace.decisionSeconds, move);
    return 1 + static_cast<int32_t>(std::floor((seconds - move + kSlack) / period));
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
    CheckLists lists;
    return CheckOne(set, model, lists);
}

CourseRouteResult CourseRoute::CheckEveryGate(const CourseSet& set, const CourseRouteModel& model) {
    CourseRouteResult result;
    result.ok = true;
    CheckLists lists;
    ForEveryGate(set, [&](const CourseSet& opened, const GateGaps& gaps) {
        CourseRouteResult r = CheckOne(opened, model, lists);
        if (r.ok) return true;
        result = r;
        result.why += gaps.Describe();
        return false;
    });
    return result;
}

CourseRouteResult CourseRoute::CheckFollowing(const CourseSet& set, const CourseSet& next,
                                              float spawnDistance, const CourseRouteModel& model) {
    CourseRouteResult result;
    result.ok = true;
    CheckLists lists;
    ForEveryGate(
        set,
        [&](const CourseSet& first, const GateGaps& firstGaps) {
            return ForEveryGate(next, [&](const CourseSet& second, const GateGaps& secondGaps) {
                lists.rows.clear();
                Place(lists.rows, first, 0);
                Place(lists.rows, second, spawnDistance);
                CourseRouteResult r = CheckRows(lists, model);
                if (r.ok) return true;
                result = r;
                result.why = set.name + " then " + next.name + ": " + r.why + firstGaps.Describe() +
                             secondGaps.Describe();
                return false;
            });
        },
        /*lastOnly=*/true);
    return result;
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

namespace {

// Plays the spawner's clock through one run; `placed` hears the distance travelled since the
// previous set and the travel of one step, at each placement after the first.
template <typename Placed>
void RunClock(const CourseClock& c, Placed placed) {
    float m = c.startMultiplier;
    double travelled = 0, lastSpawn = 0;
    float timePassed = c.intervalInSeconds / m;  // full at the run start
    bool first = true;
    double nextStep = 0;
    const int64_t frames = static_cast<int64_t>(c.runSeconds / c.frameSeconds);
    for (int64_t f = 0; f <= frames; ++f) {
        const double now = static_cast<double>(f) * c.frameSeconds;
        if (m <= c.maxSpeed - 0.3f)
            m += c.multiplierIncreaseRate * c.frameSeconds;
        else if (m <= c.maxSpeed)
            m += c.multiplierIncreaseRate * 0.25f * c.frameSeconds;
        travelled += static_cast<double>(c.objectSpeed) * m * c.frameSeconds;
        if (now + 1e-6 < nextStep) continue;
        nextStep += 1;
        if (timePassed >= c.intervalInSeconds / m) {
            if (!first) placed(travelled - lastSpawn, static_cast<double>(c.objectSpeed) * m);
            first = false;
            lastSpawn = travelled;
            timePassed = 0;
        } else {
            timePassed += 1;
        }
    }
}

}  // namespace

float CourseClock::MinSpawnDistance() const {
    double least = INFINITY;
    RunClock(*this,
             [&](double distance, double step) { least = std::fmin(least, distance - step); });
    return static_cast<float>(least);
}

float CourseClock::MeanSpawnDistance() const {
    double sum = 0;
    int64_t count = 0;
    RunClock(*this, [&](double distance, double) {
        sum += distance;
        ++count;
    });
    return count ? static_cast<float>(sum / static_cast<double>(count)) : INFINITY;
}

}  // namespace velmora
