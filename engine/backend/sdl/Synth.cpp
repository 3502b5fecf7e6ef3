/*
 * Turns sound recipes into 16-bit mono samples and resamples finished ones to change their pitch.
 * Synthesize makes one pass over the clip: the recipe's kind gives a wave value and shapes its
 * loudness, then volume, clamping and conversion are shared by all kinds. Phase and noise state
 * start afresh in each call, so equal input gives equal samples. Resample takes its output length
 * from ResampledLength.
 */
#include "engine/backend/sdl/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {

namespace {

using Kind = SynthRecipe::Kind;

// A short attack and a release at the end, so no sound starts or stops with a click.
float Envelope(size_t i, size_t n, int rate) {
    // Ramp lengths in samples: at 48000 Hz the attack takes 192 and the release 960. In a sound
    // too short for both, the lower ramp wins and full level is not reached.
    const float attack = 0.004f * static_cast<float>(rate),
                release = 0.02f * static_cast<float>(rate);
    float fi = static_cast<float>(i), fn = static_cast<float>(n);
    float a = std::min(1.0f, fi / std::max(1.0f, attack));
    float r = std::min(1.0f, (fn - fi) / std::max(1.0f, release));
    return std::max(0.0f, std::min(a, r));
}

float Freq(const SynthRecipe& r, size_t index, float fallback) {
    return index < r.frequencies.size() ? r.frequencies[index] : fallback;
}

}  // namespace

void Synthesize(const AudioClip& clip, int rate, std::vector<int16_t>& out) {
    const SynthRecipe& r = clip.recipe;
    const double len = std::max(0.0f, clip.length);
    const size_t n = static_cast<size_t>(std::llround(len * rate));
    out.assign(n, 0);
    if (n == 0 || rate <= 0) return;
    const float volume = std::clamp(r.volume, 0.0f, 1.0f);
    const float twoPi = 2.0f * kPi;
    double phase = 0;
    uint32_t noise = 0x9E3779B9u;  // fixed seed: the same sound every start
    // At least one sample, since a tune divides by this and takes remainders.
    const size_t noteSamples =
        std::max<size_t>(1, static_cast<size_t>(std::llround(r.noteSeconds * rate)));

    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        float s = 0, env = Envelope(i, n, rate);
        switch (r.kind) {
            case Kind::Tone:
                phase += Freq(r, 0, 440) / rate;
                s = std::sin(twoPi * static_cast<float>(phase));
                // A tone fades out over its length, like a plucked note.
                env *= 1.0f - 0.6f * t;
                break;
            case Kind::Sweep: {
                float f0 = Freq(r, 0, 440), f1 = Freq(r, 1, f0 * 2);
                // Phase counts cycles and adds up per sample, so the pitch glides without a jump.
                // With only 440 given, the end defaults to 880 and the halfway step uses 660 Hz.
                phase += (f0 + (f1 - f0) * t) / rate;
                s = std::sin(twoPi * static_cast<float>(phase));
                break;
            }
            case Kind::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The upper 24 bits fit a float exactly and map to -1 up to just under 1.
                s = (static_cast<float>(noise >> 8) / static_cast<float>(1u << 24)) * 2.0f - 1.0f;
                env *= (1.0f - t) * (1.0f - t);  // a burst: loud at once, gone by the end
                break;
            case Kind::Chord: {
                size_t k = std::max<size_t>(1, r.frequencies.size());
                double sec = static_cast<double>(i) / rate;
                for (size_t j = 0; j < k; ++j)
                    s += std::sin(twoPi * static_cast<float>(Freq(r, j, 440) * sec));
                s /= static_cast<float>(k);
                env *= 1.0f - 0.5f * t;
                break;
            }
            case Kind::Tune: {
                size_t notes = std::max<size_t>(1, r.frequencies.size());
                // With 12000 samples a note and three notes, sample 30000 is 6000 into the third
                // and sample 36000 starts the first again.
                size_t within = i % noteSamples;
                float f = Freq(r, (i / noteSamples) % notes, 440);
                phase += f / rate;
                // A soft square-ish voice: the fundamental with a little third harmonic.
                float p = twoPi * static_cast<float>(phase);
                s = std::sin(p) + 0.25f * std::sin(3 * p);
                s *= 0.8f;
                // Each note has its own small envelope so the tune's notes are heard apart.
                env = Envelope(within, noteSamples, rate);
                break;
            }
        }
        float v = std::clamp(s * env * volume, -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
}

size_t ResampledLength(size_t frames, float pitch) {
    if (pitch <= 0) return frames;
    return static_cast<size_t>(std::llround(static_cast<double>(frames) / pitch));
}

// The two vectors must be distinct, as out is resized and written while in is still being read.
void Resample(const std::vector<int16_t>& in, float pitch, std::vector<int16_t>& out) {
    if (pitch <= 0 || in.empty()) {
        out = in;
        return;
    }
    const size_t n = ResampledLength(in.size(), pitch);
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // At pitch 1.5, output 3 reads position 4.5, the mean of inputs 4 and 5. Past the last
        // input both indices stay on it, holding its value.
        double src = static_cast<double>(i) * pitch;
        size_t a = std::min(in.size() - 1, static_cast<size_t>(src));
        size_t b = std::min(in.size() - 1, a + 1);
        double f = src - static_cast<double>(a);
        out[i] = static_cast<int16_t>(std::lround(in[a] * (1.0 - f) + in[b] * f));
    }
}

}  // namespace velmora
