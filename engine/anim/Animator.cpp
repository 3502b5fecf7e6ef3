/*
 * Plays one clip at a time on an object and its children. Play selects the clip and binds its
 * tracks to their targets; each Tick then moves the time on, applies the pose and fires the events
 * passed. Triggers, entry clips and follow-on clips all go through Play. An event handler may
 * itself call Play, so code that runs after events must check that the clip is still the current
 * one.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace velmora {

void Animator::AddClip(AnimationClipPtr clip) { clips_.push_back(std::move(clip)); }

void Animator::AddTransition(const std::string& trigger, const std::string& toClip, const std::string& fromClip) {
    transitions_.push_back({trigger, toClip, fromClip});
}

const AnimationClip* Animator::Find(const std::string& name) const {
    for (auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

const std::string& Animator::currentClipName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

// Takes the first matching transition in the order they were added, so a specific one must come
// before a general one for the same trigger. An empty `from` matches whatever is playing, even
// nothing.
bool Animator::SetTrigger(const std::string& trigger) {
    triggerLog_.push_back(trigger);
    for (auto& t : transitions_) {
        if (t.trigger != trigger) continue;
        if (!t.from.empty() && (!current_ || current_->name != t.from)) continue;
        Play(t.to);
        return true;
    }
    return false;
}

// An unknown name leaves the current clip running. The new pose is not applied here but on the
// next Tick, where startPending_ lets events at exactly startTime fire.
void Animator::Play(const std::string& clipName, float startTime) {
    const AnimationClip* clip = Find(clipName);
    if (!clip) {
        Log::Warn("Animator on {} has no clip {}", name(), clipName);
        return;
    }
    current_ = clip;
    time_ = startTime;
    startPending_ = true;
    Bind();
}

void Animator::OnEnable() {
    scene().RegisterAnimator(this);
    if (!entryClip_.empty()) Play(entryClip_);
}

void Animator::OnDisable() { scene().UnregisterAnimator(this); }
void Animator::OnDestroy() { scene().UnregisterAnimator(this); }

// Resolves the paths once per Play, so children added or renamed later are not picked up until the
// clip is played again. The track pointers stay valid because clips_ shares ownership of the clip.
void Animator::Bind() {
    bound_.clear();
    if (!current_) return;
    for (auto& track : current_->tracks) {
        GameObject* target = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
        if (!target) {
            Log::Warn("Clip {} on {}: no child {}", current_->name, name(), track.path);
            continue;
        }
        bound_.push_back({&track, Ref<GameObject>(target)});
    }
}

void Animator::Apply(float t) {
    for (auto& b : bound_) {
        GameObject* target = b.target.Get();
        if (!target) continue;
        // With applyRootMotion set, position and rotation tracks leave the animated object itself
        // alone; its children still follow theirs.
        const bool root = target == gameObject();
        Vec3 v = b.track->Evaluate(t);
        switch (b.track->property) {
            case TrackProperty::Position:
                if (!(root && applyRootMotion)) target->transform()->localPosition = v;
                break;
            case TrackProperty::Rotation:
                if (!(root && applyRootMotion)) target->transform()->localRotation = Quat::Euler(v);
                break;
            case TrackProperty::Scale: target->transform()->localScale = v; break;
            case TrackProperty::Active: target->SetActive(v.x >= 0.5f); break;
            case TrackProperty::LightIntensity:
                if (auto* light = target->GetComponent<Light>()) light->intensity = v.x;
                break;
            // Only the first component found is changed, and a group comes first so that it fades
            // its whole content.
            case TrackProperty::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->alpha = v.x;
                else if (auto* sprite = target->GetComponent<SpriteRenderer>())
                    sprite->color.a = v.x;
                else if (auto* graphic = target->GetComponent<Graphic>())
                    graphic->color.a = v.x;
                break;
        }
    }
}

// Fires events later than `from` and up to `to`, so one lying on the border of two ticks fires
// once. includeFrom adds `from` itself, which a clip's first tick needs for an event at 0.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimationClip* clip = current_;
    for (auto& e : clip->events) {
        bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        gameObject()->SendMessage(e.handler);
        if (current_ != clip) return;  // an event switched the clip
    }
}

void Animator::Tick(float scaledDelta, float unscaledDelta) {
    if (!current_) return;
    const AnimationClip* clip = current_;
    float dt = (updateMode == UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * speed;
    float prev = time_;
    bool first = startPending_;
    startPending_ = false;
    // A first tick gets past this even if it starts at the end, so that the last pose is still
    // applied.
    if (!first && !clip->loop && prev >= clip->length) return;  // holding the last frame
    float next = prev + dt;

    if (clip->loop && clip->length > 0 && next >= clip->length) {
        // The lap is finished before the next begins. With length 1, time 0.9 and a step of 0.3,
        // events after 0.9 up to 1 fire, then the time wraps to 0.2 and those from 0 to 0.2 fire.
        Apply(clip->length);
        FireEvents(prev, clip->length, first);
        // After a switch, time_ belongs to the new clip and must not be overwritten.
        if (current_ != clip) return;
        while (next >= clip->length) next -= clip->length;
        time_ = next;
        Apply(next);
        FireEvents(0, next, true);
        return;
    }
    if (!clip->loop && next >= clip->length) {
        // The time is stored before the events fire, so a Play called from a handler keeps its own
        // start time.
        time_ = clip->length;
        Apply(clip->length);
        FireEvents(prev, clip->length, first);
        // The follow-on clip gives way to one that an event has just started.
        if (current_ == clip && !clip->next.empty()) Play(clip->next);
        return;
    }
    time_ = next;
    Apply(next);
    FireEvents(prev, next, first);
}

}  // namespace velmora
