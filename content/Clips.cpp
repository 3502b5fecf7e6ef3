#include "content/Clips.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "game/flow/GameManager.h"

namespace velmora::clips {

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

Vec3 Ease(Vec3 a, Vec3 b, float t) {
    // Smoothstep: the travel starts and ends gently.
    float s = t * t * (3 - 2 * t);
    return Vec3::Lerp(a, b, s);
}

}  // namespace

void SetUpCamera(Animator& anim, Vec3 titlePosition, float seconds) {
    auto c = Clip("Throw", seconds);
    std::vector<Keyframe> keys;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        keys.push_back({seconds * t, Ease(titlePosition, GameManager::kRunStartPosition, t)});
    }
    // The last key is exactly the run start position: arriving there starts the run.
    keys.back().value = GameManager::kRunStartPosition;
    c->Track("", TrackProperty::Position, keys);
    anim.AddClip(c);
    anim.AddTransition("Throw", "Throw");
}

void SetUpBoy(Animator& anim, Vec3 boyPosition, Vec3 waferInHand, float landingY, float seconds) {
    auto idle = Clip("Idle", 1.6f, true);
    idle->Track("", TrackProperty::Position,
                {{0, boyPosition}, {0.8f, boyPosition + Vec3(0, 0.12f, 0)}, {1.6f, boyPosition}});
    anim.AddClip(idle);

    auto eat = Clip("Eat", 1.4f);
    eat->next = "Idle";
    eat->Track("Arm", TrackProperty::Rotation,
               {{0, {0, 0, 0}}, {0.3f, {0, 0, 70}}, {1.1f, {0, 0, 0}}});
    eat->Track("TitleWafer", TrackProperty::Position,
               {{0, waferInHand},
                {0.3f, Vec3(0.35f, 1.2f, 0)},
                {1.05f, Vec3(0.35f, 1.2f, 0)},
                {1.1f, waferInHand}});
    eat->Track("TitleWafer", TrackProperty::Active,
               {{0, {1, 0, 0}}, {0.45f, {0, 0, 0}}, {1.1f, {1, 0, 0}}});
    eat->Track("Head", TrackProperty::Scale,
               {{0.45f, {1, 1, 1}},
                {0.6f, {1.06f, 0.94f, 1}},
                {0.75f, {1, 1, 1}},
                {0.9f, {1.06f, 0.94f, 1}},
                {1.05f, {1, 1, 1}}});
    eat->Event(0.45f, "PlayCrunchSound");
    eat->Event(1.2f, "ButtonSwitchCall");
    anim.AddClip(eat);

    // The wafer leaves the hand at 0.3 s and falls with the camera to the player's height.
    const float release = 0.3f;
    const Vec3 landing(0, landingY - boyPosition.y, 0);
    auto thr = Clip("Throw", release + seconds + 0.2f);
    thr->Track("Arm", TrackProperty::Rotation,
               {{0, {0, 0, 0}}, {0.2f, {0, 0, -130}}, {0.5f, {0, 0, -20}}});
    thr->Track("TitleWafer", TrackProperty::Position,
               {{0, waferInHand},
                {release, waferInHand + Vec3(0.3f, 0.4f, 0)},
                {release + seconds, landing}});
    thr->Event(0.15f, "PlayThrowSound");
    thr->Event(release, "FollowCamStart");
    thr->Event(release + seconds - 0.05f, "StartEndless");
    anim.AddClip(thr);

    anim.SetEntryClip("Idle");
    anim.AddTransition("Eat", "Eat", "Idle");
    anim.AddTransition("Throw", "Throw");
}

void SetUpWafer(Animator& anim) {
    auto defeat = Clip("Defeat", 0.4f);
    defeat->Track("", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.4f, {0.55f, 0.55f, 1}}});
    anim.AddClip(defeat);
    auto restart = Clip("Restart", 0.3f);
    restart->Track("", TrackProperty::Scale, {{0, {0.55f, 0.55f, 1}}, {0.3f, {1, 1, 1}}});
    anim.AddClip(restart);
    anim.AddTransition("Defeat", "Defeat");
    anim.AddTransition("Restart", "Restart");
}

void SetUpSlidingBar(Animator& anim, const char* child, Vec2 home, Vec2 away) {
    const Vec3 h(home, 0), a(away, 0);
    auto idle = Clip("Idle", 0.01f);
    idle->Track(child, TrackProperty::Position, {{0, h}});
    auto exit = Clip("Exit", 0.3f);
    exit->Track(child, TrackProperty::Position, {{0, h}, {0.3f, a}});
    auto enter = Clip("Enter", 0.3f);
    enter->Track(child, TrackProperty::Position, {{0, a}, {0.3f, h}});
    anim.AddClip(idle);
    anim.AddClip(exit);
    anim.AddClip(enter);
    anim.SetEntryClip("Idle");
    anim.AddTransition("Exit", "Exit");
    anim.AddTransition("Restart", "Exit");
    anim.AddTransition("Enter", "Enter");
}

void AddWappleEnlarge(Animator& anim, const char* counter) {
    auto up = Clip("Wapple Enlarge", 0.2f);
    up->Track(counter, TrackProperty::Scale, {{0, {1, 1, 1}}, {0.2f, {1.15f, 1.15f, 1}}});
    auto down = Clip("Undo Enlarge", 0.2f);
    down->Track(counter, TrackProperty::Scale, {{0, {1.15f, 1.15f, 1}}, {0.2f, {1, 1, 1}}});
    anim.AddClip(up);
    anim.AddClip(down);
    anim.AddTransition("Wapple Enlarge", "Wapple Enlarge");
    anim.AddTransition("Undo Enlarge", "Undo Enlarge");
}

void SetUpPulse(Animator& anim, float amount, float period) {
    auto c = Clip("Pulse", period, true);
    c->Track("", TrackProperty::Scale,
             {{0, {1, 1, 1}}, {period / 2, {1 + amount, 1 + amount, 1}}, {period, {1, 1, 1}}});
    anim.AddClip(c);
    anim.SetEntryClip("Pulse");
}

}  // namespace velmora::clips
