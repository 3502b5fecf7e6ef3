#pragma once
// Animator: plays clips chosen by named triggers. A clip places its targets each frame (unless
// root motion is on, when code owns the animated object's own transform) and fires its events
// once each as time passes them. Like any component it starts over from its entry clip each time
// its object is shown.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    bool applyRootMotion = false;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    void AddClip(AnimationClipPtr clip);
    // The clip played when the object is shown; empty: none.
    void SetEntryClip(const std::string& clipName) { entryClip_ = clipName; }
    // A trigger selects a clip, from any clip or only from the named one.
    void AddTransition(const std::string& trigger, const std::string& toClip, const std::string& fromClip = "");
    // Switches at once when a transition matches; otherwise the trigger is ignored.
    bool SetTrigger(const std::string& trigger);
    void Play(const std::string& clipName, float startTime = 0);
    void Stop() { current_ = nullptr; }

    const AnimationClip* currentClip() const { return current_; }
    const std::string& currentClipName() const;
    float clipTime() const { return time_; }
    bool isPlaying() const { return current_ && (current_->loop || time_ < current_->length); }
    const std::vector<std::string>& triggerLog() const { return triggerLog_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called by the scene in the animation phase of the frame.
    void Tick(float scaledDelta, float unscaledDelta);

private:
    struct Transition {
        std::string trigger, to, from;
    };
    struct Bound {
        const AnimationTrack* track;
        Ref<GameObject> target;
    };
    const AnimationClip* Find(const std::string& name) const;
    void Bind();
    void Apply(float t);
    void FireEvents(float from, float to, bool includeFrom);

    std::vector<AnimationClipPtr> clips_;
    std::vector<Transition> transitions_;
    std::string entryClip_;
    const AnimationClip* current_ = nullptr;
    std::vector<Bound> bound_;
    float time_ = 0;
    bool startPending_ = false;  // events at the clip's time 0 fire on its first tick
    std::vector<std::string> triggerLog_;
};

}  // namespace velmora
