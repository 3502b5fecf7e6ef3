/*
 * Keeps the exposed parameters in one list searched by name, and works out a group's gain afresh
 * on each query, so a new value counts from the next one.
 */
#include "engine/audio/AudioMixer.h"

namespace velmora {

void AudioMixer::Expose(const std::string& parameter, const std::string& group, float decibels) {
    for (auto& p : params_)
        if (p.name == parameter) {
            p.group = group;
            p.decibels = decibels;
            return;
        }
    params_.push_back({parameter, group, decibels});
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    for (auto& p : params_)
        if (p.name == parameter) {
            p.decibels = decibels;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    for (auto& p : params_)
        if (p.name == parameter) {
            decibels = p.decibels;
            return true;
        }
    return false;
}

float AudioMixer::GroupGain(const std::string& group) const {
    float g = 1.0f;
    // Multiplying gains adds decibels: two parameters at -20 dB on one group give 0.1 * 0.1 =
    // 0.01, which is -40 dB.
    for (auto& p : params_)
        if (p.group == group) g *= DecibelsToGain(p.decibels);
    return g;
}

}  // namespace velmora
