// The player's wafer on the real game screen: its hitbox, top layer and shield, the lane
// controls once it stands on the centre lane, and the end of a run after the second hit.
#include <gtest/gtest.h>

#include "content/course/CourseTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/course/CourseSetFile.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WaferCollider.h"
#include "game/screens/SelectionController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

class WaferOnScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        game.CompleteTutorial();
        game.Settle();
        ASSERT_TRUE(game.StartRun());
        wafer = game.gm().wafer;
        ASSERT_NE(wafer, nullptr);
        behaviour = wafer->GetComponent<WaferBehaviour>();
        collider = wafer->GetComponentInChildren<WaferCollider>(true);
        ASSERT_NE(behaviour, nullptr);
        ASSERT_NE(collider, nullptr);
        game.StepFrames(2);
    }

    void Hit() {
        GameObject* obstacle = game.scene().CreateObject("Chip");
        obstacle->tag = "O_Chip";
        obstacle->transform()->SetPosition(collider->transform()->position());
        obstacle->AddComponent<BoxCollider2D>();
        game.StepFrames(1);
        game.scene().Destroy(obstacle);
        game.StepFrames(1);
    }

    GameHarness game;
    GameObject* wafer = nullptr;
    WaferBehaviour* behaviour = nullptr;
    WaferCollider* collider = nullptr;
};

TEST_F(WaferOnScreen, IsDressedForTheRun) {
    EXPECT_TRUE(collider->gameObject()->CompareTag("Wafer"));
    EXPECT_TRUE(collider->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_NE(collider->mainLight, nullptr);
    EXPECT_GT(collider->intendedIntensity, collider->startingIntensity);
    ASSERT_NE(collider->waferTop, nullptr);
    EXPECT_TRUE(collider->waferTop->activeInHierarchy());
    EXPECT_FALSE(game.run().IsShown("Wafer/ShieldEffect/Ring"));
    EXPECT_GE(behaviour->waferMats.size(), 3u);
    EXPECT_EQ(behaviour->dragDistance, 108.0f);
}

TEST_F(WaferOnScreen, ArrowKeysAndTapsChangeLanes) {
    // The opening hands over exactly on the centre lane, which wakes the controls.
    ASSERT_TRUE(behaviour->gameStart);
    game.Press(Key::Left);
    game.StepSeconds(0.5);
    EXPECT_EQ(behaviour->currentPos, 1);
    game.ses().controlMode = 1;
    game.run().Tap({1000, 700});
    game.StepSeconds(0.5);
    EXPECT_EQ(behaviour->currentPos, 2);
    EXPECT_EQ(wafer->transform()->position().x, 9.98f);
}

TEST_F(WaferOnScreen, ShieldRingShowsWhileTheShieldIsUp) {
    game.ses().shieldDuration = 30;
    collider->ShieldOn(true);
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.run().IsShown("Wafer/ShieldEffect/Ring"));
    Hit();
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.run().IsShown("Wafer/ShieldEffect/Ring"));
    EXPECT_EQ(collider->waferLife, 2.0f);
}

TEST_F(WaferOnScreen, SecondHitOpensTheRevivePrompt) {
    Hit();
    EXPECT_EQ(collider->waferLife, 1.0f);
    EXPECT_FALSE(collider->waferTop->activeInHierarchy());
    game.StepSeconds(2.5);  // past the untouchable seconds
    Hit();
    game.StepSeconds(1.2);
    EXPECT_TRUE(game.gm().isGamePaused);
    EXPECT_TRUE(game.gm().isReviving);
    EXPECT_TRUE(game.Shown(paths::Revive));
}

TEST_F(WaferOnScreen, EveryHitShowsAndTheWaferShowsTheLivesLeft) {
    GameObject* cam = game.gm().mainCamera;
    const Vec3 home = cam->transform()->position();
    auto* crumbs = wafer->FindChild("Crumbs")->GetComponent<ParticleBurst>();
    ASSERT_NE(crumbs, nullptr);
    EXPECT_FALSE(crumbs->isPlaying());

    // First hit: the camera jolts and comes back exactly, the chocolate top breaks off in
    // crumbs and the bare wafer stays bare.
    Hit();
    EXPECT_GT(Vec3::Distance(cam->transform()->position(), home), 0.1f);
    EXPECT_TRUE(crumbs->isPlaying());
    EXPECT_FALSE(collider->waferTop->activeInHierarchy());
    game.StepSeconds(0.5);
    EXPECT_EQ(cam->transform()->position(), home);
    EXPECT_FALSE(game.run().IsShown("Wafer/Broken"));

    // Defeat: the wafer cracks through under a red flash at once, a second before the prompt.
    game.StepSeconds(2.5);
    Hit();
    EXPECT_TRUE(game.run().IsShown("Wafer/Broken"));
    EXPECT_TRUE(game.run().IsShown("Wafer/Flash"));
    EXPECT_GT(Vec3::Distance(cam->transform()->position(), home), 0.1f);
    game.StepSeconds(0.7);
    EXPECT_TRUE(game.run().IsShown("Wafer/Broken"));
    EXPECT_FALSE(game.run().IsShown("Wafer/Flash"));
    EXPECT_LT(wafer->transform()->localScale.x, 0.6f);
    EXPECT_FALSE(game.gm().isReviving);
}

TEST_F(WaferOnScreen, TheCourseSpawnPointsBringPickups) {
    auto pickups = [this] {
        for (const char* tag : {"C_Wapple", "C_Wapplex3"})
            if (game.scene().FindWithTag(tag)) return true;
        return false;
    };
    ASSERT_TRUE(game.run().StepUntil(pickups, 20));
    GameObject* pickup = game.scene().FindWithTag("C_Wapple");
    if (!pickup) pickup = game.scene().FindWithTag("C_Wapplex3");
    // It rides on its course set, up towards the wafer.
    ASSERT_NE(pickup->transform()->parent(), nullptr);
    const float y = pickup->transform()->position().y;
    game.StepSeconds(0.2);
    EXPECT_GT(pickup->transform()->position().y, y);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// In TAP controls a press on the pause button (on the right half) pauses; it does not steer.
TEST_F(WaferOnScreen, APressOnAWidgetDoesNotSteer) {
    game.ses().controlMode = 1.0f;
    game.ClearCourse();
    ASSERT_TRUE(game.Click(paths::Pause));
    game.StepSeconds(0.3);
    EXPECT_EQ(behaviour->currentPos, 2);
    EXPECT_TRUE(game.gm().isGamePaused);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// A row of a set rises past the wafer standing on the centre lane.
float LivesAfterPassing(const std::string& row) {
    GameHarness game;
    EXPECT_TRUE(game.StartRunOnClearCourse());
    CourseSetResult parsed = CourseSetFile::Parse("spacing = 2.6\nrows:\n" + row + "\n", "Row.set");
    EXPECT_TRUE(parsed.ok) << parsed.error.Describe();
    auto* collider = game.gm().wafer->GetComponentInChildren<WaferCollider>(true);
    EXPECT_EQ(game.gm().wafer->transform()->position().x, kCourseLaneX[2]);
    Template t = MakeSetTemplate(parsed.set, kCourseLaneX[2], nullptr);
    Vec3 below = game.gm().wafer->transform()->position() - Vec3(0, 6, 0);
    below.x = kCourseLaneX[2];
    below.z = 0;
    game.scene().Instantiate(t, below);
    game.StepSeconds(1.5);
    return collider->waferLife;
}

TEST(WaferOnTheCourse, PassesBetweenObstaclesInTheNeighbouringLanesUntouched) {
    for (const char* row : {"C C . C C", "K K . K K", "D D . D D", "S S . S S", "W W . W W"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(LivesAfterPassing(row), 2);
    }
    EXPECT_EQ(LivesAfterPassing(". . D . ."), 1);
}

TEST(WaferLook, TheChosenWafersColourOutlivesAReturnToTheTitle) {
    GameHarness game;
    game.Settle();
    SelectionController* selection = game.scene().Find<SelectionController>(true);
    ASSERT_NE(selection, nullptr);
    ASSERT_GT(selection->waferColors.size(), 5u);
    const Color chosen = selection->waferColors[5];
    game.ses().isWaferObtained[5] = true;
    selection->WaferPress(5);

    game.scene().Reload();
    game.Settle();
    selection = game.scene().Find<SelectionController>(true);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->waferMaterial->color.r, chosen.r);
    EXPECT_EQ(selection->waferMaterial->color.g, chosen.g);
    EXPECT_EQ(selection->waferMaterial->color.b, chosen.b);
    // The new screen's wafer is drawn with that look.
    auto* body = game.run().Find("Wafer/Body")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(body->material, selection->waferMaterial);
}

}  // namespace
}  // namespace velmora::test
