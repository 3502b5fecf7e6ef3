#pragma once
// AnimationClip: data only. Keyframed tracks on the animated object or a child named by path,
// and events that call handlers by name at given times.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

enum class TrackProperty {
    Position,        // local position (world units; for UI, the anchored position)
    Scale,           // local scale
    Rotation,        // local Euler angles in degrees
    Alpha,           // alpha of the sprite, image, text or group on the target
    Active,          // shown (value >= 0.5) or hidden; held, not interpolated
    LightIntensity,  // intensity of the Light on the target
};

struct Keyframe {
    float time;
    Vec3 value;  // Alpha, Active and LightIntensity use x
};

struct AnimationTrack {
    std::string path;  // "" for the animated object itself, else "Child/Grandchild"
    TrackProperty property;
    std::vector<Keyframe> keys;  // sorted by time
    Vec3 Evaluate(float t) const;
};

struct AnimationEvent {
    float time;
    std::string handler;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;  // clip that follows when this one ends; empty: hold the last frame
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Builders for content code: a new empty clip, then its tracks and events.
    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false) {
        auto c = std::make_shared<AnimationClip>();
        c->name = std::move(name);
        c->length = length;
        c->loop = loop;
        return c;
    }
    AnimationClip& Track(std::string path, TrackProperty p, std::vector<Keyframe> keys);
    AnimationClip& Event(float time, std::string handler);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace velmora
