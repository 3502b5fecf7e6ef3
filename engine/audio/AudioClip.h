#pragma once
// AudioClip: a sound the game can play. There are no sound files: each clip carries a recipe that
// the desktop backend makes into sound while it plays; the headless backend only needs its length.
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct SynthRecipe {
    enum class Kind { Tone, Sweep, Noise, Chord, Tune } kind = Kind::Tone;
    std::vector<float> frequencies;  // Hz: one for a tone, start/end for a sweep, notes for a chord or tune
    float noteSeconds = 0.15f;       // length of one note of a tune
    float volume = 0.5f;
    bool operator==(const SynthRecipe&) const = default;
};

struct AudioClip {
    std::string name;
    float length = 0.2f;  // seconds at pitch 1
    SynthRecipe recipe;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace velmora
