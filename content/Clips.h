#pragma once
// The animation clips of the game screen. Each controller accepts the triggers the game fires
// at it; clips that move widgets animate a child so the parent keeps its own place.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;

namespace clips {

// Camera: "Throw" travels from the title position to the run start position in `seconds`.
void SetUpCamera(Animator& anim, Vec3 titlePosition, float seconds);
// The boy: idle, "Eat" and "Throw". His wafer falls with the camera and hands over to the
// player's wafer (at world height landingY) just before the camera arrives.
void SetUpBoy(Animator& anim, Vec3 boyPosition, Vec3 waferInHand, float landingY, float seconds);
// The player's wafer: "Defeat" shrinks it, "Restart" brings it back.
void SetUpWafer(Animator& anim);
// A bar that slides out and back: "Exit" (and "Restart") away by `away`, "Enter" home.
void SetUpSlidingBar(Animator& anim, const char* child, Vec2 home, Vec2 away);
// The top bar additionally swells its wapple counter for the count-up.
void AddWappleEnlarge(Animator& anim, const char* counter);
// A gentle looping pulse of the animated object's scale.
void SetUpPulse(Animator& anim, float amount, float period);

}  // namespace clips
}  // namespace velmora
