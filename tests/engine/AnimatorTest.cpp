// Clips placed by triggers, events once each, root motion, and the entry clip on every show.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"

using namespace velmora;

namespace {
// Records the name and game time of each clip event it handles, in the order they arrive. The
// lambda copies the pointer n, which stays valid because it points at a string literal.
struct Listener : Component {
    std::vector<std::pair<std::string, double>> calls;
    void Awake() override {
        for (const char* n : {"PlayThrowSound", "StartEndless", "Loop"})
            Handle(n, [this, n] { calls.emplace_back(n, time().time); });
    }
};

// A one-second clip on two targets: the empty path is the animator's own object, "Glow" its child.
// Single-valued tracks carry their value in the first component of the key. One event sits on the
// first instant and one on the very last, so both ends of the clip are exercised.
std::shared_ptr<AnimationClip> ThrowClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Throw";
    clip->length = 1.0f;
    clip->Track("", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {10, -45, -10}}})
        .Track("Glow", TrackProperty::LightIntensity, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}})
        .Track("Glow", TrackProperty::Active, {{0, {1, 0, 0}}, {0.8f, {0, 0, 0}}})
        .Event(0.0f, "PlayThrowSound")
        .Event(1.0f, "StartEndless");
    return clip;
}

// The pointers are declared before run because the scene callback fills them while run is being
// constructed; declared after it, their nullptr initialisers would wipe them again.
struct Fixture {
    Animator* anim = nullptr;
    Listener* listener = nullptr;
    HeadlessRunner run;
    Fixture()
        : run(
              [this](Scene& s) {
                  auto* cam = s.CreateObject("Camera");
                  listener = cam->AddComponent<Listener>();
                  s.CreateObject("Glow", cam->transform())->AddComponent<Light>();
                  anim = cam->AddComponent<Animator>();
                  anim->AddClip(ThrowClip());
                  anim->AddTransition("Throw", "Throw");
              },
              {.stepSeconds = 0.1}) {}
};
}  // namespace

TEST(Animator, ATriggerPlaysItsClipAndEventsFireOnceEachAtTheirTimes) {
    Fixture f;
    EXPECT_FALSE(f.anim->SetTrigger("Nope"));
    EXPECT_TRUE(f.anim->SetTrigger("Throw"));
    // Five steps of 0.1 s reach 0.5 s: halfway to x = 10 gives 5, and the light arrives at its
    // last key.
    f.run.StepFrames(5);
    Vec3 half = f.anim->transform()->localPosition;
    EXPECT_NEAR(half.x, 5, 1e-4);
    EXPECT_NEAR(f.run.Find("Camera/Glow")->GetComponent<Light>()->intensity, 1, 1e-5);
    // Now 1.5 s in, past the clip's end, so a repeated or skipped end event would change the count
    // of two.
    f.run.StepFrames(10);
    EXPECT_EQ(f.anim->transform()->localPosition, Vec3(10, -45, -10)) << "a clip ends exactly on its last key";
    EXPECT_FALSE(f.run.Find("Camera/Glow")->activeSelf());
    ASSERT_EQ(f.listener->calls.size(), 2u);
    EXPECT_EQ(f.listener->calls[0].first, "PlayThrowSound");
    EXPECT_EQ(f.listener->calls[1].first, "StartEndless");
}

TEST(Animator, RootMotionLeavesTheObjectToCode) {
    Fixture f;
    f.anim->applyRootMotion = true;
    // Without root motion the clip's own position track would overwrite this value.
    f.anim->transform()->localPosition = {1, 2, 3};
    f.anim->SetTrigger("Throw");
    f.run.StepFrames(5);
    EXPECT_EQ(f.anim->transform()->localPosition, Vec3(1, 2, 3));
    EXPECT_NEAR(f.run.Find("Camera/Glow")->GetComponent<Light>()->intensity, 1, 1e-5) << "children still animate";
}

TEST(Animator, LoopingClipFiresItsEventEveryLoopAndEntryClipRestartsOnShow) {
    Fixture f;
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->length = 0.5f;
    idle->loop = true;
    idle->Event(0.25f, "Loop");
    f.anim->AddClip(idle);
    f.anim->SetEntryClip("Idle");
    // Hiding and showing the object is what starts the entry clip here, as no trigger is set.
    f.anim->gameObject()->SetActive(false);
    f.anim->gameObject()->SetActive(true);
    // Loops of 0.5 s put the event at 0.25, 0.75 and 1.25 s; the next, at 1.75 s, is not reached.
    f.run.StepSeconds(1.6);
    EXPECT_EQ(f.listener->calls.size(), 3u);
    EXPECT_EQ(f.anim->currentClipName(), "Idle");
}

TEST(Animator, AlphaTrackFadesAnImage) {
    HeadlessRunner run([](Scene& s) {
        auto* go = s.CreateObject("Note");
        go->AddComponent<Image>();
        auto* a = go->AddComponent<Animator>();
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Fade";
        clip->length = 1;
        clip->Track("", TrackProperty::Alpha, {{0, {1, 0, 0}}, {1, {0, 0, 0}}});
        a->AddClip(clip);
        a->SetEntryClip("Fade");
    }, {.stepSeconds = 0.25});
    // Two steps of 0.25 s stop halfway through the fade from 1 to 0.
    run.StepFrames(2);
    EXPECT_NEAR(run.Find("Note")->GetComponent<Image>()->color.a, 0.5f, 1e-5);
}
