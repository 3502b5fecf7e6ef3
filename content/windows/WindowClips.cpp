/*
 * Makes the two panel clips and adds them to the Animator. "Open" is the entry clip, so it plays
 * whenever the Animator is enabled; the trigger "Back" starts the closing clip.
 */
#include "content/windows/WindowClips.h"

#include <memory>

#include "engine/anim/Animator.h"

namespace velmora {

void SetUpPanelPop(Animator& anim) {
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->length = 0.25f;
    open->Track("Panel", TrackProperty::Scale, {{0, {0.85f, 0.85f, 1}}, {0.25f, {1, 1, 1}}});
    // A single key holds alpha at 1, which undoes the 0 left by an earlier "Back".
    open->Track("Panel", TrackProperty::Alpha, {{0, {1, 0, 0}}});
    auto back = std::make_shared<AnimationClip>();
    back->name = "Back";
    back->length = 0.3f;
    back->Track("Panel", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.85f, 0.85f, 1}}});
    back->Track("Panel", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}});
    anim.AddClip(open);
    anim.AddClip(back);
    anim.SetEntryClip("Open");
    anim.AddTransition("Back", "Back");
}

}  // namespace velmora
