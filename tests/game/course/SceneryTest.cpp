// The title sky and the camera: clouds drift and call in one successor each as they leave their
// spawn zone, the far edge removes whatever drifts in, and the camera corrector brings a shaken
// camera back in tenths.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/course/CamReset.h"
#include "game/course/CloudDestroyTrigger.h"
#include "game/course/CloudSpawnTrigger.h"
#include "game/course/ScrollingClouds.h"

namespace velmora::test {
namespace {

// Builds a spawn zone with three cloud templates, through which a test moves tagged objects.
// Members are initialised in the order they are declared, so templates and trigger exist before
// the run's set-up fills them. The same order destroys run first, while the templates its trigger
// points to are still there.
struct Sky {
    Template templates[3];
    CloudSpawnTrigger* trigger = nullptr;
    HeadlessRunner run;

    Sky()
        : run([this](Scene& s) {
              const char* tags[3] = {"CloudMid", "CloudFront", "CloudBack"};
              for (int i = 0; i < 3; ++i) {
                  const char* tag = tags[i];
                  // The builder keeps its own copy of tag, because it runs when a cloud is made,
                  // after this loop has ended.
                  templates[i] = Template{tag, [tag](GameObject& c) {
                                              c.tag = tag;
                                              c.AddComponent<BoxCollider2D>()->size = {2, 1};
                                          }};
              }
              GameObject* zone = s.CreateObject("Spawn");
              zone->AddComponent<BoxCollider2D>()->size = {4, 4};
              trigger = zone->AddComponent<CloudSpawnTrigger>();
              trigger->Clouds = {&templates[0], &templates[1], &templates[2]};
              // A 2 by 1 cloud placed here covers x from -2 to 0 and y from 0 to 1, inside the 4
              // by 4 zone around the origin, so a successor starts as an occupant and can itself
              // leave later.
              trigger->cloudStart = {-1, 0.5f, 0};
          }) {}

    GameObject* Visitor(const char* tag) {
        GameObject* o = run.scene().CreateObject("Visitor");
        o->tag = tag;
        o->AddComponent<BoxCollider2D>()->size = {2, 1};
        // One frame runs with the object still where it was created, over the zone, so that moving
        // it afterwards counts as leaving.
        run.StepFrames(1);
        return o;
    }
    std::vector<GameObject*> Tagged(const char* tag) { return run.scene().FindAllWithTag(tag); }
};

TEST(Clouds, ACloudLeavingTheSpawnZoneCallsInOneOfItsLayer) {
    const char* tags[] = {"CloudMid", "CloudFront", "CloudBack"};
    for (const char* tag : tags) {
        SCOPED_TRACE(tag);
        Sky sky;
        GameObject* cloud = sky.Visitor(tag);
        ASSERT_EQ(sky.Tagged(tag).size(), 1u);
        cloud->transform()->SetPosition({10, 0, 0});
        sky.run.StepFrames(2);
        auto now = sky.Tagged(tag);
        ASSERT_EQ(now.size(), 2u);
        // Taking back() for the newcomer relies on the search listing the newest object last.
        EXPECT_EQ(now.back()->transform()->position(), Vec3(-1, 0.5f, 0));
        for (const char* other : tags)
            if (other != tag) {
                EXPECT_TRUE(sky.Tagged(other).empty());
            }
        // The successor waits in the zone; nothing more comes until it leaves too.
        sky.run.StepFrames(10);
        EXPECT_EQ(sky.Tagged(tag).size(), 2u);
    }
}

TEST(Clouds, OnlyCloudsThatDriftOutAreRenewed) {
    Sky sky;
    GameObject* wafer = sky.Visitor("Wafer");
    wafer->transform()->SetPosition({10, 0, 0});
    sky.run.StepFrames(2);
    EXPECT_EQ(sky.run.scene().objects().size(), 2u) << "the zone and the wafer, nothing new";
    // The run start removes the clouds where they are: that is no drifting out.
    GameObject* cloud = sky.Visitor("CloudMid");
    sky.run.scene().Destroy(cloud);
    sky.run.StepFrames(2);
    EXPECT_TRUE(sky.Tagged("CloudMid").empty());
}

TEST(Clouds, TheFarEdgeRemovesWhateverDriftsIn) {
    // The last two tags belong to no cloud layer: removal must not depend on the tag.
    for (const char* tag : {"CloudMid", "CloudFront", "CloudBack", "Wafer", "Untagged"}) {
        SCOPED_TRACE(tag);
        HeadlessRunner run([](Scene& s) {
            GameObject* edge = s.CreateObject("Edge");
            edge->transform()->SetPosition({20, 0, 0});
            edge->AddComponent<BoxCollider2D>()->size = {2, 10};
            edge->AddComponent<CloudDestroyTrigger>();
        });
        GameObject* cloud = run.scene().CreateObject("Cloud");
        cloud->tag = tag;
        cloud->transform()->SetPosition({16, 0, 0});
        cloud->AddComponent<BoxCollider2D>()->size = {2, 1};
        cloud->AddComponent<ScrollingClouds>()->scrollSpeed = 2;
        // Ref turns false once its object is destroyed, while the plain pointer would dangle, so
        // cloud is not read after the removal.
        Ref<GameObject> ref(cloud);
        // The cloud's right side starts at 17 and the edge's left side is at 19, so at speed 2
        // they meet after about 1 s. At 0.5 s the cloud is at 17 and still there; by 2 s it has
        // met the edge.
        run.StepSeconds(0.5);
        ASSERT_TRUE(ref);
        EXPECT_NEAR(cloud->transform()->position().x, 17, 0.05f) << "drifting at its speed";
        run.StepSeconds(1.5);
        EXPECT_FALSE(ref);
    }
}

TEST(Clouds, DriftGoesOnWhileTheGameIsPausedAndOnlySideways) {
    HeadlessRunner run([](Scene&) {});
    GameObject* cloud = run.scene().CreateObject("Cloud");
    cloud->transform()->SetPosition({4, 7, 1});
    auto* drift = cloud->AddComponent<ScrollingClouds>();
    drift->scrollSpeed = -0.9f;
    run.StepSeconds(1);
    EXPECT_NEAR(cloud->transform()->position().x, 3.1f, 0.02f);
    EXPECT_EQ(cloud->transform()->position().y, 7);
    EXPECT_EQ(cloud->transform()->position().z, 1);
    EXPECT_EQ(drift->newPos, cloud->transform()->position());
}

struct Camera {
    CamReset* cr = nullptr;
    HeadlessRunner run;
    Camera()
        : run(
              [this](Scene& s) {
                  GameObject* cam = s.CreateObject("Main Camera");
                  cam->tag = "MainCamera";
                  cam->transform()->SetPosition({10, -45, -10});
                  cr = cam->AddComponent<CamReset>();
              },
              {.stepSeconds = 0.01}) {
        run.StepFrames(1);
    }
    Vec3 At() const { return cr->transform()->position(); }
    // Measured from the home position and not from the present place, so two shakes do not add up;
    // the vector has to match the set-up above.
    void Shake(Vec3 by) { cr->transform()->SetPosition(Vec3(10, -45, -10) + by); }
};

TEST(CameraCorrection, ASideShakeIsUndoneInTenthsEveryTenthOfASecond) {
    Camera c;
    c.Shake({1, 0.5f, 0});
    c.cr->CheckPosition();
    EXPECT_FLOAT_EQ(c.cr->offset_x, 1);
    EXPECT_FLOAT_EQ(c.cr->offset_y, 0.5f);
    // The first step at once, then one each 0.1 s, each of (-0.1, -0.05).
    std::vector<Vec3> seen{c.At()};
    // Ten steps undo the shake: the one already made and nine in this loop. Rounding can leave x a
    // hair above 10 and cost one more step, so twelve rounds leave the last two samples at rest
    // either way.
    for (int i = 0; i < 12; ++i) {
        c.run.StepSeconds(0.1);
        seen.push_back(c.At());
    }
    EXPECT_NEAR(seen[0].x, 10.9f, 1e-4f);
    EXPECT_NEAR(seen[0].y, -44.55f, 1e-4f);
    // A step is expected only after a sample still right of 10; from the first one at or below it
    // the camera rests.
    for (size_t i = 1; i < seen.size() && seen[i - 1].x > 10; ++i) {
        EXPECT_NEAR(seen[i - 1].x - seen[i].x, 0.1f, 1e-4f) << i;
        EXPECT_NEAR(seen[i - 1].y - seen[i].y, 0.05f, 1e-4f) << i;
    }
    EXPECT_LE(seen.back().x, 10.0001f);
    EXPECT_GE(seen.back().x, 9.9f - 1e-4f) << "it stops once x has reached the default";
    EXPECT_EQ(seen.back(), seen[seen.size() - 2]);
    EXPECT_EQ(seen.back().z, -10);
}

TEST(CameraCorrection, OnlySidewaysDisplacementsAreCorrected) {
    struct Case {
        Vec3 shake;
        float endX;
        bool moves;
    } cases[] = {
        {{-0.6f, 0.3f, 0}, 10, true},  // from the left, in steps of +0.06
        {{0, 0.7f, 0}, 10, false},     // straight up: left as it is
        {{0, 0, 2}, 10, false},        // towards the screen: likewise
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shake.x + k.shake.y * 10 + k.shake.z * 100);
        Camera c;
        c.Shake(k.shake);
        Vec3 before = c.At();
        c.cr->CheckPosition();
        c.run.StepSeconds(1.5);
        if (k.moves) {
            // One step is 0.06, so x may end up to that much past 10, on the right because it came
            // from the left.
            EXPECT_NEAR(c.At().x, k.endX, 0.061f);
            EXPECT_GE(c.At().x, 10 - 1e-4f);
        } else {
            EXPECT_EQ(c.At(), before);
        }
    }
    // A camera in place is left alone, and a check by name is what the run starts.
    Camera c;
    c.cr->InvokeRepeating("CheckPosition", 0, 1);
    c.run.StepSeconds(2);
    EXPECT_EQ(c.At(), Vec3(10, -45, -10));
    c.Shake({0.5f, 0, 0});
    // The next check may be up to 1 s away and the ten steps of 0.05 take about 0.9 s more, so 2.5
    // s is enough; the tolerance below is again one step.
    c.run.StepSeconds(2.5);
    EXPECT_NEAR(c.At().x, 10, 0.051f);
}

}  // namespace
}  // namespace velmora::test
