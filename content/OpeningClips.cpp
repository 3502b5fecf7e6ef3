#include "content/OpeningClips.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"

namespace velmora::clips {

namespace {

// Smoothstep: the camera's travel starts and ends gently.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

constexpr int kFallSteps = 12;
// The wafer leaves the boy's hand this long after Play.
constexpr float kRelease = 0.3f;

}  // namespace

ThrowTimes ThrowTimes::For(float cameraSeconds) {
    ThrowTimes t;
    t.throwSound = 0.15f;
    t.followCam = kRelease;         // the camera sets off as the wafer leaves his hand
    t.lightRay = kRelease + 0.02f;  // a ray of light follows the wafer from his hand
    t.heavenSound = kRelease + 0.05f;
    t.stopLight = kRelease + 0.3f;  // it ends in sparkles round him while he is still in view
    t.startEndless =
        kRelease + cameraSeconds - 0.2f;  // the landing is over before the camera arrives
    t.end = kRelease + cameraSeconds + 0.2f;
    return t;
}

void SetUpOpeningCamera(Animator& anim, Vec3 titlePosition, Vec3 runStart, float seconds) {
    auto c = AnimationClip::Make("Throw", seconds);
    std::vector<Keyframe> keys;
    for (int i = 0; i <= kFallSteps; ++i) {
        float u = static_cast<float>(i) / kFallSteps;
        keys.push_back({seconds * u, Vec3::Lerp(titlePosition, runStart, Ease(u))});
    }
    // Exactly the run start position: arriving there starts the run.
    keys.back().value = runStart;
    c->Track("", TrackProperty::Position, keys);
    anim.AddClip(c);
    anim.AddTransition("Throw", "Throw");
}

void SetUpBoyClips(Animator& anim, Vec3 boyPosition, Vec3 waferInHand, Vec3 handOver,
                   Vec3 titleCamera, Vec3 runStart, float cameraSeconds) {
    auto idle = AnimationClip::Make("Idle", 1.6f, true);
    idle->Track("", TrackProperty::Position,
                {{0, boyPosition}, {0.8f, boyPosition + Vec3(0, 0.12f, 0)}, {1.6f, boyPosition}});
    anim.AddClip(idle);

    // The title comes in: the text scales up, the first wafer pops into his hand, and the menu
    // buttons follow at once so the title is ready to play.
    auto intro = AnimationClip::Make("Intro", 0.4f);
    intro->next = "Idle";
    intro->Track("TitleWafer", TrackProperty::Scale,
                 {{0, {0, 0, 1}}, {0.2f, {1.2f, 1.2f, 1}}, {0.3f, {1, 1, 1}}});
    intro->Event(0, "TextScaleUp").Event(0.01f, "FirstWaferEntry").Event(0.02f, "ButtonSwitchCall");
    anim.AddClip(intro);

    auto eat = AnimationClip::Make("Eat", 1.4f);
    eat->next = "Idle";
    eat->Track("TitleWafer", TrackProperty::Scale, {{0, {1, 1, 1}}});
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
    eat->Event(0.45f, "PlayCrunchSound").Event(1.2f, "ButtonSwitchCall");
    anim.AddClip(eat);

    // The throw: he winds up, the wafer leaves his hand and falls down the course a little
    // ahead of the camera, spinning, until it reaches the player's height.
    const ThrowTimes at = ThrowTimes::For(cameraSeconds);
    auto thr = AnimationClip::Make("Throw", at.end);
    thr->Track("", TrackProperty::Position, {{0, boyPosition}});
    thr->Track("Arm", TrackProperty::Rotation,
               {{0, {0, 0, 0}}, {0.2f, {0, 0, -130}}, {0.5f, {0, 0, -20}}});
    const Vec3 lifted = waferInHand + Vec3(0.3f, 0.5f, 0);
    std::vector<Keyframe> fall{{0, waferInHand}, {kRelease, lifted}};
    std::vector<Keyframe> spin{{0, {0, 0, 0}}, {kRelease, {0, 0, 0}}};
    const float fallSeconds = at.startEndless - kRelease;
    const float lead0 = boyPosition.y + lifted.y - titleCamera.y;  // height above the camera
    for (int i = 1; i <= kFallSteps; ++i) {
        float u = static_cast<float>(i) / kFallSteps;
        float t = kRelease + fallSeconds * u;
        float camY = Lerp(titleCamera.y, runStart.y, Ease((t - kRelease) / cameraSeconds));
        Vec3 world(Lerp(boyPosition.x + lifted.x, handOver.x, u),
                   camY + Lerp(lead0, handOver.y - runStart.y, u), 0);
        fall.push_back({t, world - boyPosition});
        spin.push_back({t, {0, 0, -720 * u}});
    }
    fall.back().value = handOver - boyPosition;
    thr->Track("TitleWafer", TrackProperty::Position, fall);
    thr->Track("TitleWafer", TrackProperty::Rotation, spin);
    thr->Event(at.throwSound, "PlayThrowSound")
        .Event(at.followCam, "FollowCamStart")
        .Event(at.lightRay, "LightRay")
        .Event(at.heavenSound, "PlayHeavenSound")
        .Event(at.stopLight, "StopLight")
        .Event(at.startEndless, "StartEndless");
    anim.AddClip(thr);

    anim.SetEntryClip("Intro");
    // A tap as the title comes in still gets its bite, and its clip brings the buttons back.
    anim.AddTransition("Eat", "Eat", "Intro");
    anim.AddTransition("Eat", "Eat", "Idle");
    anim.AddTransition("Throw", "Throw");
}

void SetUpWaferLanding(Animator& anim, Vec3 handOver, Vec3 landing) {
    auto land = AnimationClip::Make("Land", 0.12f);
    land->Track("", TrackProperty::Position, {{0, handOver}, {0.12f, landing}});
    anim.AddClip(land);
    anim.SetEntryClip("Land");
}

void SetUpTitleEntry(Animator& anim) {
    auto c = AnimationClip::Make("TitleEntry", 0.35f);
    c->Track("", TrackProperty::Scale,
             {{0, {0.6f, 0.6f, 1}}, {0.22f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}});
    anim.AddClip(c);
    anim.SetEntryClip("TitleEntry");
}

void StartAway(Animator& anim) {
    anim.SetEntryClip("Away");
}

}  // namespace velmora::clips
