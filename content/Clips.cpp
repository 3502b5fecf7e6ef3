/*
 * Builds keyframe clips in code and wires them to the triggers that start them. Most functions
 * fill an Animator the caller has already added, while the broke note gets its own here. A track
 * names a child by its path below the animated object, or the object itself with an empty path, so
 * those child names must match the built widgets. Active and Alpha tracks use just the first
 * number of each key.
 */
#include "content/Clips.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/course/BrokeTextEvent.h"
#include "game/flow/FlowNames.h"

namespace velmora::clips {

void SetUpWafer(Animator& anim) {
    // Defeat: the wafer jolts, cracks through under a red flash and shrinks away; it stays
    // broken until the next run or a revive.
    auto defeat = AnimationClip::Make("Defeat", 0.6f);
    // The jolt peaks at 1.3 after 0.08 s, then the wafer shrinks to 0.55, the scale from which
    // "Restart" grows it back; change both together or the wafer jumps.
    defeat->Track("", TrackProperty::Scale,
                  {{0, {1, 1, 1}}, {0.08f, {1.3f, 1.3f, 1}}, {0.6f, {0.55f, 0.55f, 1}}});
    defeat->Track("Broken", TrackProperty::Active, {{0, {1, 0, 0}}});
    // The flash is switched off at 0.5 s, the moment its alpha reaches 0 and its scale 3.
    defeat->Track("Flash", TrackProperty::Active, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}});
    defeat->Track("Flash", TrackProperty::Scale, {{0, {0.8f, 0.8f, 1}}, {0.5f, {3, 3, 1}}});
    defeat->Track("Flash", TrackProperty::Alpha, {{0, {0.9f, 0, 0}}, {0.5f, {0, 0, 0}}});
    anim.AddClip(defeat);
    auto restart = AnimationClip::Make("Restart", 0.3f);
    restart->Track("", TrackProperty::Scale, {{0, {0.55f, 0.55f, 1}}, {0.3f, {1, 1, 1}}});
    restart->Track("Broken", TrackProperty::Active, {{0, {0, 0, 0}}});
    // Also clears the flash for a restart that comes before the defeat's own switch-off at 0.5 s.
    restart->Track("Flash", TrackProperty::Active, {{0, {0, 0, 0}}});
    anim.AddClip(restart);
    anim.AddTransition(triggers::Defeat, "Defeat");
    anim.AddTransition(triggers::Restart, "Restart");
}

void SetUpSlidingBar(Animator& anim, const char* child, Vec2 home, Vec2 away) {
    const Vec3 h(home, 0), a(away, 0);
    auto idle = AnimationClip::Make("Idle", 0.01f);
    // A single key holds the bar at home, the pose it starts in.
    idle->Track(child, TrackProperty::Position, {{0, h}});
    auto exit = AnimationClip::Make("Exit", 0.3f);
    exit->Track(child, TrackProperty::Position, {{0, h}, {0.3f, a}});
    auto enter = AnimationClip::Make("Enter", 0.3f);
    enter->Track(child, TrackProperty::Position, {{0, a}, {0.3f, h}});
    auto hidden = AnimationClip::Make("Away", 0.01f);
    hidden->Track(child, TrackProperty::Position, {{0, a}});
    anim.AddClip(idle);
    anim.AddClip(exit);
    anim.AddClip(enter);
    anim.AddClip(hidden);
    anim.SetEntryClip("Idle");
    anim.AddTransition(triggers::Exit, "Exit");
    // A restart sends the bar away just as an exit does, sharing the one clip.
    anim.AddTransition(triggers::Restart, "Exit");
    anim.AddTransition(triggers::Enter, "Enter");
}

// Can share an Animator with SetUpSlidingBar, since these clips touch just the counter's scale and
// the others the bar's position.
void AddWappleEnlarge(Animator& anim, const char* counter) {
    auto up = AnimationClip::Make("Wapple Enlarge", 0.2f);
    up->Track(counter, TrackProperty::Scale, {{0, {1, 1, 1}}, {0.2f, {1.15f, 1.15f, 1}}});
    auto down = AnimationClip::Make("Undo Enlarge", 0.2f);
    down->Track(counter, TrackProperty::Scale, {{0, {1.15f, 1.15f, 1}}, {0.2f, {1, 1, 1}}});
    anim.AddClip(up);
    anim.AddClip(down);
    anim.AddTransition(triggers::WappleEnlarge, "Wapple Enlarge");
    anim.AddTransition(triggers::UndoEnlarge, "Undo Enlarge");
}

void SetUpPulse(Animator& anim, float amount, float period) {
    auto c = AnimationClip::Make("Pulse", period, true);
    // The last key repeats the first, so the loop closes without a jump. With amount 0.03 and
    // period 2.4 the scale goes from 1 to 1.03 at 1.2 s and back to 1 at 2.4 s.
    c->Track("", TrackProperty::Scale,
             {{0, {1, 1, 1}}, {period / 2, {1 + amount, 1 + amount, 1}}, {period, {1, 1, 1}}});
    anim.AddClip(c);
    anim.SetEntryClip("Pulse");
}

void SetUpMenuWindow(Animator& anim) {
    auto open = AnimationClip::Make("Open", 0.2f);
    open->Track("Panel", TrackProperty::Scale, {{0, {0.88f, 0.88f, 1}}, {0.2f, {1, 1, 1}}});
    // Restores the alpha that "Back" took down to 0; without this key a reopened window would stay
    // invisible.
    open->Track("Panel", TrackProperty::Alpha, {{0, {1, 0, 0}}});
    auto back = AnimationClip::Make("Back", 0.3f);
    back->Track("Panel", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.85f, 0.85f, 1}}});
    back->Track("Panel", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}});
    anim.AddClip(open);
    anim.AddClip(back);
    anim.SetEntryClip("Open");
    anim.AddTransition(triggers::Back, "Back");
}

void SetUpBrokeNote(GameObject& note) {
    auto show = AnimationClip::Make("Show", 1.6f);
    // Full alpha until 1.1 s, then a fade of half a second that ends together with the clip and
    // its event.
    show->Track("", TrackProperty::Alpha, {{0, {1, 0, 0}}, {1.1f, {1, 0, 0}}, {1.6f, {0, 0, 0}}});
    show->Track("", TrackProperty::Scale,
                {{0, {0.8f, 0.8f, 1}}, {0.15f, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}}});
    show->Event(1.6f, "SetInactive");
    auto* anim = note.AddComponent<Animator>();
    anim->AddClip(show);
    anim->SetEntryClip("Show");
    anim->AddTransition("Show", "Show");
    note.AddComponent<BrokeTextEvent>();
    note.SetActive(false);
}

}  // namespace velmora::clips
