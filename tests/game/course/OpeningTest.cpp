// The handlers the title and opening clips call: the light's swell and fade-down, the burst of
// sparkles that lives 2 s, the hand-over to the player's wafer, the camera's arrival check, the
// test countdown, and the two notes that hide themselves at the end of their clips.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/course/BoyDestroy.h"
#include "game/course/BrokeTextEvent.h"
#include "game/course/CountdownTest.h"
#include "game/course/LightSpeedBackground.h"
#include "game/flow/GameManager.h"

namespace velmora::test {
namespace {

// The scene of the opening in small: a boy, the light he drives, a camera with a throw clip and
// the two wafers. The setup lambda stores its objects through this, so run has to be the last
// member: members are initialised in the order they are declared, and a pointer declared after run
// would be set to nullptr once run's constructor had finished.
struct Opening {
    Template burst{"BoyParticles", [](GameObject& go) { go.AddComponent<ParticleBurst>(); }};
    GameManager* gm = nullptr;
    BoyDestroy* boy = nullptr;
    Light* light = nullptr;
    GameObject* camera = nullptr;
    HeadlessRunner run;

    Opening()
        : run(
              [this](Scene& s) {
                  gm = s.CreateObject("GameController")->AddComponent<GameManager>();
                  camera = s.CreateObject("Main Camera");
                  camera->tag = "MainCamera";
                  camera->transform()->SetPosition({10, 0, -10});
                  auto clip = std::make_shared<AnimationClip>();
                  clip->name = "Throw";
                  // The throw takes the camera from y 0 down to -45 in half a second, and the
                  // arrival test below steps twice that long.
                  clip->length = 0.5f;
                  clip->Track("", TrackProperty::Position,
                              {{0, {10, 0, -10}}, {0.5f, {10, -45, -10}}});
                  auto* anim = camera->AddComponent<Animator>();
                  anim->AddClip(clip);
                  anim->AddTransition("Throw", "Throw");
                  light = s.CreateObject("Directional Light")->AddComponent<Light>();
                  GameObject* b = s.CreateObject("Boy");
                  b->transform()->SetPosition({10, 2.8f, 0});
                  boy = b->AddComponent<BoyDestroy>();
                  boy->main = light;
                  boy->boyParticles = &burst;
                  boy->offset = {0, 0.6f, -1};
                  // The title wafer hangs below the boy, while the player's wafer stands on its
                  // own and starts hidden. StartEndless swaps which of the two is active.
                  boy->initialWafer = s.CreateObject("TitleWafer", b->transform());
                  boy->continuousWafer = s.CreateObject("Wafer");
                  boy->continuousWafer->SetActive(false);
              },
              {.stepSeconds = 0.01}) {
        // One frame, so that the components have started before a test calls their handlers.
        run.StepFrames(1);
    }
};

TEST(Opening, TheLightFadesInThenSwellsAndFallsBackJustBelowOnePointTwoFive) {
    Opening o;
    o.light->intensity = 0.4f;
    o.run.StepSeconds(1);
    // 0.4 plus one second at 0.3 is 0.7. The light reaches 1 after two seconds, so the two seconds
    // stepped next leave a full second in which it must hold. A frame of 0.01 s adds 0.003, which
    // bounds how far it can pass 1.
    EXPECT_NEAR(o.light->intensity, 0.7f, 0.01f) << "0.3 a second while below 1";
    o.run.StepSeconds(2);
    EXPECT_GE(o.light->intensity, 1.0f);
    EXPECT_LT(o.light->intensity, 1.01f) << "and no further";

    // At exactly 1 the slow fade-in no longer acts, so every change from here on comes from the
    // swell alone.
    o.light->intensity = 1;
    o.boy->increaseRate = 0.1f;
    o.boy->decreaseRate = 0.1f;
    o.boy->LightRay();
    o.run.StepSeconds(0.09);
    EXPECT_FLOAT_EQ(o.light->intensity, 1) << "the swell starts 0.1 s after the ray";
    o.run.StepSeconds(0.2);  // calls at 0.1, 0.15, 0.2, 0.25: four steps
    EXPECT_NEAR(o.light->intensity, 1.4f, 1e-4f);
    o.boy->StopLight();
    // Down at once and every 0.05 s: 1.3, 1.2 (started at 1.3), then the step that starts at
    // 1.2 takes one more and stops.
    o.run.StepSeconds(0.5);
    // Each step looks at the light before lowering it, so the step that finds 1.2 still brings it
    // to 1.1. That is not below 1, so the fade-in doesn't start again and the value holds for the
    // rest of the half second.
    EXPECT_NEAR(o.light->intensity, 1.1f, 1e-4f);
    // The repeating calls are looked up by handler name, so renaming a handler means changing the
    // string here too. StopLight has to end the swell as well, or the two calls would pull against
    // each other.
    EXPECT_FALSE(o.boy->IsInvoking("DecreaseIntensity"));
    EXPECT_FALSE(o.boy->IsInvoking("IncreaseIntensity"));
}

TEST(Opening, TheBurstOfSparklesComesAtTheBoyAndLivesTwoSeconds) {
    Opening o;
    // StopLight does more than dim the light: it also notes where the boy stands and places the
    // burst there.
    o.boy->StopLight();
    EXPECT_EQ(o.boy->curPosition, Vec3(10, 2.8f, 0));
    GameObject* burst = o.run.Find("BoyParticles");
    ASSERT_NE(burst, nullptr);
    // The boy's position plus the offset from the setup: 2.8 + 0.6 gives 3.4 in y, and 0 - 1 gives
    // -1 in z.
    EXPECT_EQ(burst->transform()->position(), Vec3(10, 3.4f, -1));
    Vec3 e = burst->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 90, 0.01f);
    Ref<GameObject> ref(burst);
    // 1.98 s is two frames short of the burst's two seconds and the next 0.04 s ends two frames
    // past them, so rounding in the clock can't tip either check.
    o.run.StepSeconds(1.98);
    EXPECT_TRUE(ref);
    o.run.StepSeconds(0.04);
    EXPECT_FALSE(ref);
}

TEST(Opening, StartEndlessHandsOverToThePlayersWafer) {
    Opening o;
    o.boy->StartEndless();
    EXPECT_FALSE(o.boy->initialWafer->activeSelf());
    EXPECT_TRUE(o.boy->continuousWafer->activeSelf());
    // The setup never hands the boy a GameManager, so he has to reach it himself. All three
    // effects are there without a frame being stepped.
    EXPECT_TRUE(o.gm->IsGameStarting());
}

TEST(Opening, TheCameraFollowsTheThrowAndReportsItsArrivalOnce) {
    Opening o;
    // Created before the follow starts, so that the arrival message can't be missed.
    LogCapture log;
    o.boy->FollowCamStart();
    EXPECT_TRUE(o.boy->IsInvoking("CallReverseOffset"));
    o.run.StepSeconds(1);
    EXPECT_EQ(o.camera->transform()->position(), Vec3(10, -45, -10));
    // The check repeats while the camera is on its way. The second stepped is twice the clip's
    // length, so a check that did not cancel itself on arrival would log the message again.
    EXPECT_EQ(log.Count("Optimal Point Reached"), 1);
    EXPECT_FALSE(o.boy->IsInvoking("CallReverseOffset"));
}

TEST(Opening, TheTestCountdownCountsThreeTwoOneAndRestoresTime) {
    HeadlessRunner run([](Scene& s) {
        GameObject* label = s.CreateObject("Countdown");
        // The Text sits on a child of the label, and the tester is given only the label, so it has
        // to find countdownText below it.
        s.CreateObject("Text", label->transform())->AddComponent<Text>();
        s.CreateObject("Tester")->AddComponent<CountdownTest>()->countdown = label;
    });
    run.StepFrames(1);
    auto* test = run.scene().Find<CountdownTest>();
    ASSERT_NE(test->countdownText, nullptr);
    EXPECT_EQ(test->countdownSeconds, 3);
    run.scene().clock().timeScale = 0.5f;
    test->CountdownStart();
    run.StepFrames(1);
    EXPECT_EQ(test->countdownText->text, "GRAVITY RESUMES IN\n3");
    run.scene().clock().timeScale = 1;
    run.StepSeconds(1);
    EXPECT_EQ(test->countdownText->text, "GRAVITY RESUMES IN\n2");
    EXPECT_TRUE(test->countdown->activeSelf());
    // Slowed again so that there is something to restore: the countdown's last call must bring the
    // scale back to 1. At half speed two stepped seconds make one game second, enough for one more
    // count.
    run.scene().clock().timeScale = 0.5f;
    run.StepSeconds(2);  // one game second
    EXPECT_EQ(test->countdownText->text, "GRAVITY RESUMES IN\n1");
    // The call that writes 1 is also the last: in the same step it hides the label, puts the count
    // back to 3 for the next start and cancels its own repeat.
    EXPECT_FALSE(test->countdown->activeSelf());
    EXPECT_EQ(test->countdownSeconds, 3);
    EXPECT_EQ(run.scene().clock().timeScale, 1);
    EXPECT_FALSE(test->IsInvoking("CountdownBegin"));
}

TEST(Opening, NotesHideThemselvesWhenTheirClipsEnd) {
    HeadlessRunner run([](Scene& s) {
        s.CreateObject("BrokeText")->AddComponent<BrokeTextEvent>();
        s.CreateObject("LightSpeedBackground")->AddComponent<LightSpeedBackground>();
    });
    for (auto [object, handler] :
         {std::pair{"BrokeText", "SetInactive"}, std::pair{"LightSpeedBackground", "Inactive"}}) {
        GameObject* go = run.Find(object);
        // The handlers are called by name, as the clips call them, and SendMessage's result tells
        // whether one was found. A renamed handler therefore fails here instead of leaving its
        // note on screen.
        ASSERT_TRUE(go->SendMessage(handler)) << handler;
        EXPECT_FALSE(go->activeSelf());
    }
}

}  // namespace
}  // namespace velmora::test
