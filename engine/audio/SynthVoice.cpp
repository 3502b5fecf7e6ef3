#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {

namespace {
constexpr float kTwoPi = 2.0f * kPi;
constexpr uint32_t kNoiseSeed = 0x9E3779B9u;  // fixed: the same noise every time it plays
// Frequencies beyond hearing are held here, which keeps a phase's whole cycles within 64 bits.
constexpr float kHighestFrequency = 1e6f;

// The sine of a phase in cycles. Its whole cycles are dropped first, so a float holds the rest
// finely; the rest is folded into the quarter cycle either side of zero, where a short series
// comes within 4 millionths of the true sine, well under a 16-bit step (30 millionths), at a
// fraction of the library's cost: the device's thread makes every sample of every voice.
float Sine(double cycles) {
    float u = static_cast<float>(cycles - static_cast<double>(static_cast<int64_t>(cycles)));
    // Written without branches: a sine's signs and quarters would keep the processor guessing.
    u -= static_cast<float>(static_cast<int>(u + std::copysign(0.5f, u)));  // now within ±0.5
    const float a = std::fabs(u);
    const float folded = std::copysign(0.5f - a, u);  // sin(pi - t) = sin t
    u = a > 0.25f ? folded : u;
    const float t = kTwoPi * u, t2 = t * t;
    return t * (1.0f + t2 * (-1.0f / 6 + t2 * (1.0f / 120 + t2 * (-1.0f / 5040 + t2 * (1.0f / 362880)))));
}
}  // namespace

SynthVoice::SynthVoice(const AudioClip& clip, int rate, float pitch) {
    const SynthRecipe& r = clip.recipe;
    if (rate <= 0) return;  // nothing to play at no rate
    kind_ = r.kind;
    std::array<float, kMaxFrequencies> hz{};
    count_ = std::min(r.frequencies.size(), kMaxFrequencies);
    std::copy_n(r.frequencies.begin(), count_, hz.begin());
    if (count_ == 0) {
        hz[0] = 440;  // a recipe without notes plays an A
        count_ = 1;
    }
    if (kind_ == Kind::Sweep && count_ < 2) hz[1] = hz[0] * 2;  // no end: up an octave
    for (size_t j = 0; j < kMaxFrequencies; ++j) {
        const float f = std::isfinite(hz[j]) ? hz[j] : 0.0f;
        cycles_[j] = std::clamp(f, -kHighestFrequency, kHighestFrequency) / rate;
    }
    volume_ = std::isnan(r.volume) ? 0.0f : std::clamp(r.volume, 0.0f, 1.0f);
    step_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    // Lengths are held within a million seconds, past anyone's listening, so the counts stay
    // well within 64 bits; a tune's note is held at the clip's length, which it sounds the same as.
    const double seconds =
        std::isfinite(clip.length) ? std::clamp(static_cast<double>(clip.length), 0.0, 1e6) : 0.0;
    span_ = static_cast<double>(std::llround(seconds * rate));
    perSpan_ = span_ > 0 ? 1.0 / span_ : 0.0;
    length_ = static_cast<size_t>(std::llround(span_ / step_));
    const double note = std::isfinite(r.noteSeconds) ? r.noteSeconds * rate : 0.0;
    noteSpan_ = std::max(1.0, static_cast<double>(std::llround(std::min(note, span_ + 1))));
    perAttack_ = 1.0f / std::max(1.0f, 0.004f * static_cast<float>(rate));
    perRelease_ = 1.0f / std::max(1.0f, 0.02f * static_cast<float>(rate));
    Restart();
}

void SynthVoice::Restart() {
    position_ = 0;
    note_ = 0;
    noteEnd_ = noteSpan_;
    seed_ = kNoiseSeed;
    noiseAt_ = -1;
    noiseNow_ = 0;
    noiseNext_ = NextNoise();  // the first sample's
}

// A short attack and a release at the end, so no sound starts or stops with a click.
float SynthVoice::Envelope(double x, double span) const {
    const float a = static_cast<float>(x) * perAttack_;
    const float r = static_cast<float>(span - x) * perRelease_;
    return std::max(0.0f, std::min(std::min(a, r), 1.0f));
}

float SynthVoice::NextNoise() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

// White noise at whole recipe samples; a voice at another pitch reads between them, which plays
// the noise lower or higher as it would a recorded burst.
float SynthVoice::NoiseAt(double x) {
    const auto whole = static_cast<int64_t>(x);
    while (noiseAt_ < whole) {
        ++noiseAt_;
        noiseNow_ = noiseNext_;
        noiseNext_ = NextNoise();
    }
    return noiseNow_ + (noiseNext_ - noiseNow_) * static_cast<float>(x - static_cast<double>(whole));
}

// Sample k of the voice is the recipe's sound k * pitch recipe samples in.
template <class Sample>
size_t SynthVoice::Fill(int16_t* out, size_t frames, Sample sample) {
    const size_t n = std::min(frames, length_ - position_);
    for (size_t k = 0; k < n; ++k) {
        const double x = static_cast<double>(position_ + k) * step_;
        const float v = std::max(-1.0f, std::min(sample(x) * volume_, 1.0f)) * 32767.0f;
        out[k] = static_cast<int16_t>(v + std::copysign(0.5f, v));  // to the nearest step
    }
    position_ += n;
    return n;
}

size_t SynthVoice::Render(int16_t* out, size_t frames) {
    if (Ended()) return 0;
    switch (kind_) {
        case Kind::Tone:
            return Fill(out, frames, [this](double x) {
                // A tone fades out over its length, like a plucked note.
                const float fade = 1.0f - 0.6f * static_cast<float>(x * perSpan_);
                return Sine(x * cycles_[0]) * Envelope(x, span_) * fade;
            });
        case Kind::Sweep:
            return Fill(out, frames, [this](double x) {
                // The frequency glides in a straight line, so the phase is its integral.
                const double glide = (cycles_[1] - cycles_[0]) * 0.5 * perSpan_;
                return Sine(x * (cycles_[0] + glide * x)) * Envelope(x, span_);
            });
        case Kind::Noise:
            return Fill(out, frames, [this](double x) {
                // A burst: loud at once, gone by the end.
                const float fade = 1.0f - static_cast<float>(x * perSpan_);
                return NoiseAt(x) * Envelope(x, span_) * fade * fade;
            });
        case Kind::Chord:
            return Fill(out, frames, [this](double x) {
                float s = 0;
                for (size_t j = 0; j < count_; ++j) s += Sine(x * cycles_[j]);
                s /= static_cast<float>(count_);
                return s * Envelope(x, span_) * (1.0f - 0.5f * static_cast<float>(x * perSpan_));
            });
        case Kind::Tune:
            return Fill(out, frames, [this](double x) {
                while (x >= noteEnd_) {  // the next note, or the first again after the last
                    noteEnd_ += noteSpan_;
                    note_ = note_ + 1 < count_ ? note_ + 1 : 0;
                }
                const double within = x - (noteEnd_ - noteSpan_);
                // A soft square-ish voice: the fundamental with a little third harmonic. Each
                // note starts its wave afresh, from silence.
                const float p = Sine(within * cycles_[note_]);
                const float third = p * (3.0f - 4.0f * p * p);  // sin 3a from sin a
                // Each note has its own small envelope so the tune's notes are heard apart, and
                // the clip's own ends still fade a tune cut in the middle of a note.
                const float env = std::min(Envelope(within, noteSpan_), Envelope(x, span_));
                return 0.8f * (p + 0.25f * third) * env;
            });
    }
    return 0;
}

}  // namespace velmora
