#pragma once
// Synth: the game's sounds made from their recipes, as 16-bit mono samples, and the resampling
// that gives a clip another pitch (the mixer itself has no pitch control). No SDL here, so the
// lengths can be checked without a sound device.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velmora {

// Fills `out` with exactly round(clip.length * rate) samples of the clip's recipe. A tune plays
// its notes one after another, noteSeconds each, round and round until the length is filled.
void Synthesize(const AudioClip& clip, int rate, std::vector<int16_t>& out);

// Plays `in` faster by `pitch` (2 = an octave up, half as long): round(in.size() / pitch)
// samples, linearly interpolated. A pitch of 0 or less leaves the clip as it is.
void Resample(const std::vector<int16_t>& in, float pitch, std::vector<int16_t>& out);

// The number of samples Resample makes of `frames` samples.
size_t ResampledLength(size_t frames, float pitch);

}  // namespace velmora
