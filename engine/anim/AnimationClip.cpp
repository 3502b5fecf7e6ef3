/*
 * Builds clips and samples their tracks. Track and Event sort what they are given, and Evaluate
 * relies on that order for its search.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace velmora {

Vec3 AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t; the checks above ensure that it has a key before it. With
    // 0.85 at 0 s and 1 at 0.25 s, t = 0.125 gives f = 0.5 and the value 0.925.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (property == TrackProperty::Active) return a.value;
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return Vec3::Lerp(a.value, b.value, f);
}

AnimationClip& AnimationClip::Track(std::string path, TrackProperty p, std::vector<Keyframe> keys) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), p, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string handler) {
    events.push_back({time, std::move(handler)});
    // A stable sort keeps events of equal time in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

}  // namespace velmora
