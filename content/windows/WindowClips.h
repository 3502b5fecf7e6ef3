#pragma once
// The clips of a menu window's panel: it pops in when shown ("Open") and shrinks and fades in the
// 0.3 s of "Back" before the window hides.
namespace velmora {

class Animator;

void SetUpPanelPop(Animator& anim);

}  // namespace velmora
