#pragma once
// The animation clips of the game screen. Each controller accepts the triggers the game fires
// at it; clips that move widgets animate a child so the parent keeps its own place.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;
class GameObject;

namespace clips {

// The player's wafer: "Defeat" cracks it under a red flash and shrinks it, "Restart" brings
// it back whole.
void SetUpWafer(Animator& anim);
// A bar that slides out and back: "Exit" (and "Restart") away by `away`, "Enter" home; "Away"
// holds it out of sight.
void SetUpSlidingBar(Animator& anim, const char* child, Vec2 home, Vec2 away);
// The top bar additionally swells its wapple counter for the count-up.
void AddWappleEnlarge(Animator& anim, const char* counter);
// A menu window's panel child "Panel": it pops in when shown, and "Back" shrinks and fades it in
// the 0.3 s before the window hides (the panel needs a CanvasGroup for the fade).
void SetUpMenuWindow(Animator& anim);
// The note that the cupcakes do not reach ("Show"): it pops up, holds a moment, fades and hides
// itself. The note starts hidden.
void SetUpBrokeNote(GameObject& note);
// A gentle looping pulse of the animated object's scale.
void SetUpPulse(Animator& anim, float amount, float period);

}  // namespace clips
}  // namespace velmora
