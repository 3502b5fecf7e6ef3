#pragma once
// AudioMixer: exposed parameters in decibels, each routed to a group ("Music", "SFX") whose gain
// it sets.
#include <cmath>
#include <string>
#include <vector>

namespace velmora {

class AudioMixer {
public:
    // Declares an exposed parameter that drives the gain of a group.
    void Expose(const std::string& parameter, const std::string& group, float decibels = 0.0f);
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Linear gain of a group: the product of its parameters' gains; 1 for an unknown group.
    float GroupGain(const std::string& group) const;
    static float DecibelsToGain(float db) { return std::pow(10.0f, db / 20.0f); }

private:
    struct Param {
        std::string name, group;
        float decibels;
    };
    std::vector<Param> params_;
};

}  // namespace velmora
