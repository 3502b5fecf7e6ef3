#pragma once
// The animation clips of the game screen. Each controller accepts the triggers the game fires
// at it; clips that move widgets animate a child so the parent keeps its own place.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;

namespace clips {

// The player's wafer: "Defeat" cracks it under a red flash and shrinks it, "Restart" brings
// it back whole.
void SetUpWafer(Animator& anim);
// A bar that slides out and back: "Exit" (and "Restart") away by `away`, "Enter" home; "Away"
// holds it out of sight.
void SetUpSlidingBar(Animator& anim, const char* child, Vec2 home, Vec2 away);
// The top bar additionally swells its wapple counter for the count-up.
void AddWappleEnlarge(Animator& anim, const char* counter);
// A gentle looping pulse of the animated object's scale.
void SetUpPulse(Animator& anim, float amount, float period);

}  // namespace clips
}  // namespace velmora
