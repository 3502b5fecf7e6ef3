// Every course set file, and every set followed by any other, leaves a person a way through at
// the course's top speed, measured on the real game screen: the course speed and its ramp, the
// spawn interval, how far below the wafer the course comes into view, the wafer's lane change
// and hitbox, and the obstacles' colliders as the set templates build them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "content/Tuning.h"
#include "content/course/CourseRouteAtLoad.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/CourseRoute.h"
#include "game/course/Set39GatesDecider.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// World width and height of a collider as the physics sees it: scaled, and turned only about
// the screen's axis; a circle by its diameter.
CourseExtent ExtentOf(const Collider2D& collider) {
    Vec3 s = collider.transform()->lossyScale();
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        float d = 2 * circle->radius * std::fmax(std::fabs(s.x), std::fabs(s.y));
        return {d, d};
    }
    auto& box = dynamic_cast<const BoxCollider2D&>(collider);
    Quat q = box.transform()->rotation();
    float a = q.z == 0 ? 0 : 2 * std::atan2(q.z, q.w);
    float w = std::fabs(box.size.x * s.x), h = std::fabs(box.size.y * s.y);
    return {std::fabs(w * std::cos(a)) + std::fabs(h * std::sin(a)),
            std::fabs(w * std::sin(a)) + std::fabs(h * std::cos(a))};
}

// Ticks of the wafer's lane change from one lane to the next, as WaferBehaviour counts them.
int32_t TicksPerLane(float interval) {
    int32_t most = 0;
    for (size_t lane = 0; lane + 1 < kCourseLanes; ++lane) {
        for (int dir : {1, -1}) {
            float x = kCourseLaneX[dir > 0 ? lane : lane + 1];
            float target = kCourseLaneX[dir > 0 ? lane + 1 : lane];
            int32_t ticks = 0;
            while (dir > 0 ? !(x >= target) : !(x <= target)) {
                x += dir * interval;
                ++ticks;
            }
            most = std::max(most, ticks);
        }
    }
    return most;
}

class CourseSets : public ::testing::Test {
  protected:
    void SetUp() override {
        CourseSetListResult list =
            CourseSetFile::ReadFolder(GameHarness::DefaultAssetFolder() + "/sets");
        ASSERT_TRUE(list.ok) << list.error.Describe();
        sets = list.sets;

        GameManager& gm = game.gm();
        spawner = game.scene().Find<SpawnerBehaviour>(true);
        ASSERT_NE(spawner, nullptr);
        auto* wafer = gm.wafer->GetComponent<WaferBehaviour>();
        auto* hitbox = gm.wafer->GetComponentInChildren<BoxCollider2D>(true);
        ASSERT_NE(wafer, nullptr);
        ASSERT_NE(hitbox, nullptr);

        clock.objectSpeed = gm.objectSpeed;
        clock.intervalInSeconds = spawner->intervalInSeconds;
        clock.startMultiplier = 0.9f;  // the screen's start, and every restart
        clock.multiplierIncreaseRate = gm.multiplierIncreaseRate;
        clock.frameSeconds = 1.0f / static_cast<float>(game.scene().clock().targetFrameRate);

        model.topSpeed = gm.objectSpeed * clock.TopMultiplier();
        // The last tick snaps onto the lane on the frame after it is due, and the next change
        // can only be asked for a frame later.
        model.laneChangeSeconds =
            static_cast<float>(TicksPerLane(wafer->interval)) * wafer->intervalDuration +
            2 * clock.frameSeconds;
        model.wafer = ExtentOf(*hitbox);
        // The course comes into view at the bottom edge of the camera's run start position; the
        // camera takes its size from the screen when the game screen starts.
        game.StepFrames(1);
        auto* camera = gm.mainCamera->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        const float bottom = GameManager::kRunStartPosition.y - camera->orthographicSize;
        model.sightDistance = gm.waferDefaultPosition.y - bottom;

        // Each obstacle kind as the templates build it.
        std::map<std::string, CourseExtent> byTag;
        for (const Template* t : spawner->Level1Sets) {
            GameObject* copy = game.scene().Instantiate(*t, {0, 500, 0});
            for (auto* box : copy->GetComponentsInChildren<Collider2D>(true)) {
                const std::string& tag = box->gameObject()->tag;
                CourseExtent e = ExtentOf(*box);
                auto [it, fresh] = byTag.emplace(tag, e);
                EXPECT_TRUE(fresh || (it->second.width == e.width && it->second.height == e.height))
                    << tag;
                auto* sprite = box->gameObject()->GetComponent<SpriteRenderer>();
                ASSERT_NE(sprite, nullptr) << tag;
                looks[tag].insert(sprite->look);
            }
            game.scene().Destroy(copy);
        }
        for (CourseCell c : {CourseCell::Chip, CourseCell::Cookie, CourseCell::Donut,
                             CourseCell::Stick, CourseCell::Watermelon}) {
            ASSERT_TRUE(byTag.count(CellTag(c))) << CellTag(c) << " is on no set";
            model.obstacles[static_cast<size_t>(ObstacleIndex(c))] = byTag[CellTag(c)];
        }
    }

    GameHarness game;
    SpawnerBehaviour* spawner = nullptr;
    std::vector<CourseSet> sets;
    CourseRouteModel model;
    CourseClock clock;
    std::map<std::string, std::set<std::string>> looks;
};

TEST_F(CourseSets, EveryFileIsOnTheCourseWithItsKindsOfContent) {
    int gates = 0;
    std::set<CourseCell> cells;
    for (const CourseSet& s : sets) {
        gates += s.gates;
        for (const CourseRow& row : s.rows) cells.insert(row.begin(), row.end());
    }
    EXPECT_GE(sets.size() - static_cast<size_t>(gates), 20u);
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(spawner->Level1Sets.size(), sets.size());
    EXPECT_EQ(cells.size(), 9u) << "every obstacle and spawn point kind, and empty cells";
    // Each obstacle kind has a look of its own.
    std::set<std::string> all;
    for (const auto& [tag, names] : looks) {
        EXPECT_EQ(names.size(), 1u) << tag;
        all.insert(names.begin(), names.end());
    }
    EXPECT_EQ(all.size(), 5u);
}

TEST_F(CourseSets, EverySetLeavesAPersonAWayThroughAtTopSpeed) {
    ASSERT_GT(model.topSpeed, 0);
    ASSERT_GT(model.laneChangeSeconds, 0);
    ASSERT_GT(model.sightDistance, 0);
    for (const CourseSet& s : sets) {
        CourseRouteResult r = CourseRoute::CheckEveryGate(s, model);
        EXPECT_TRUE(r.ok) << r.why;
    }
}

TEST_F(CourseSets, TheCheckAtLoadMeasuresWhatTheScreenBuilds) {
    // The start refuses a set without a way through using a model made from the tuning values;
    // it must be the model measured here on the built screen.
    Tuning tuning;
    std::string error;
    ASSERT_TRUE(LoadTuning(GameHarness::DefaultAssetFolder() + "/tuning.toml", tuning, error));
    const CourseRouteModel atLoad = RouteModelOf(tuning, clock.frameSeconds);
    EXPECT_FLOAT_EQ(atLoad.topSpeed, model.topSpeed);
    EXPECT_FLOAT_EQ(atLoad.laneChangeSeconds, model.laneChangeSeconds);
    EXPECT_FLOAT_EQ(atLoad.wafer.width, model.wafer.width);
    EXPECT_FLOAT_EQ(atLoad.wafer.height, model.wafer.height);
    // The least view any screen gets: never more than this screen sees, and close to it.
    EXPECT_LE(atLoad.sightDistance, model.sightDistance);
    EXPECT_NEAR(atLoad.sightDistance, model.sightDistance, 0.1f);
    for (size_t i = 0; i < model.obstacles.size(); ++i) {
        EXPECT_NEAR(atLoad.obstacles[i].width, model.obstacles[i].width, 1e-4) << i;
        EXPECT_NEAR(atLoad.obstacles[i].height, model.obstacles[i].height, 1e-4) << i;
    }
}

TEST_F(CourseSets, EverySetCanFollowEveryOtherAtTheLeastSpawnDistance) {
    // The next set may be any set, and it may come as close as the spawner ever places one.
    const float spawnDistance = clock.MinSpawnDistance();
    for (const CourseSet& before : sets)
        for (const CourseSet& after : sets) {
            CourseRouteResult r = CourseRoute::CheckFollowing(before, after, spawnDistance, model);
            EXPECT_TRUE(r.ok) << r.why << " (" << spawnDistance << " apart)";
        }
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The gate set's wapples lead in; its four rows of sticks are the rows its gates open.
TEST(GateSet, ItsFourRowsOfSticksAreTheGatesBehindItsLeadIn) {
    GameHarness game;
    auto* spawner = game.scene().Find<SpawnerBehaviour>(true);
    ASSERT_NE(spawner, nullptr);
    for (const Template* t : spawner->Level1Sets) {
        if (t->name != "Set39") continue;
        GameObject* copy = game.scene().Instantiate(*t, {0, 500, 0});
        auto* gates = copy->GetComponent<Set39GatesDecider>();
        ASSERT_NE(gates, nullptr);
        float lastY = 1e9f;
        for (const auto* row :
             {&gates->sticks0, &gates->sticks1, &gates->sticks2, &gates->sticks3}) {
            ASSERT_EQ(row->size(), 5u);
            const float y = (*row)[0]->transform()->position().y;
            EXPECT_LT(y, lastY) << "one row after the other, down the set";
            lastY = y;
            for (GameObject* stick : *row) {
                EXPECT_EQ(stick->tag, "O_Stick");
                EXPECT_FLOAT_EQ(stick->transform()->position().y, y);
            }
        }
        return;
    }
    FAIL() << "no gate set on the course";
}

}  // namespace
}  // namespace velmora::test
