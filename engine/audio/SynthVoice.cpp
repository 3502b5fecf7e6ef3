#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {

namespace {
constexpr float kTwoPi = 2.0f * kPi;
constexpr uint32_t kNoiseSeed = 0x9E3779B9u;  // fixed: the same noise every time it plays

// The part of `cycles` past its whole cycles, within (-1, 1).
double Within(double cycles) {
    return cycles - static_cast<double>(static_cast<int64_t>(cycles));
}

// The sine of a phase in cycles (of modest size: a few thousand at most). Its whole cycles are
// dropped, the rest folded into the quarter cycle either side of zero, where a short series
// comes within 4 millionths of the true sine, well under a 16-bit step (30 millionths). Written
// without branches, so a loop of them is worked out several samples at a time.
inline float Sine(float u) {
    u -= static_cast<float>(static_cast<int32_t>(u));                  // within (-1, 1)
    u -= static_cast<float>(static_cast<int32_t>(u + 1.5f) - 1);       // within ±0.5
    const float a = std::fabs(u);
    const float folded = std::copysign(0.5f - a, u);                   // sin(pi - t) = sin t
    u += static_cast<float>(a > 0.25f) * (folded - u);
    const float t = kTwoPi * u, t2 = t * t;
    return t * (1.0f + t2 * (-1.0f / 6 +
                             t2 * (1.0f / 120 + t2 * (-1.0f / 5040 + t2 * (1.0f / 362880)))));
}

// Adds `weight` times a sine starting `u0` cycles in and moving `du` a sample. Kept a call of its
// own: inlined into the chord's loop over its notes, it is no longer worked out several at a time.
[[gnu::noinline]] void AddSine(float* wave, int from, int to, float u0, float du, float weight) {
    for (int k = from; k < to; ++k) wave[k] += weight * Sine(u0 + static_cast<float>(k) * du);
}

inline float Unit(float v) {
    return std::max(0.0f, std::min(v, 1.0f));
}

// A ramp up from `start` and a ramp down to `end`, stepping by `rise` and `fall` each sample,
// held within 0 and 1: the attack and release every sound has.
void Ramps(float* level, int from, int to, float start, float rise, float end, float fall) {
    for (int k = from; k < to; ++k) {
        const auto f = static_cast<float>(k);
        level[k] = Unit(std::min(start + f * rise, end - f * fall));
    }
}

// Multiplies `level` by a fade from 1 to 1 - depth over the clip, `t0` through it at the
// piece's base and `dt` further each sample.
void Fade(float* level, int from, int to, float depth, float t0, float dt) {
    for (int k = from; k < to; ++k) level[k] *= 1.0f - depth * (t0 + static_cast<float>(k) * dt);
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
    // Frequencies are held within the rate (beyond it a wave only folds back onto a lower one),
    // which keeps a piece's phases small enough for floats.
    const auto top = static_cast<float>(rate);
    for (size_t j = 0; j < kMaxFrequencies; ++j)
        cycles_[j] = (std::isfinite(hz[j]) ? std::clamp(hz[j], -top, top) : 0.0f) / top;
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
    perAttack_ = 1.0 / std::max(1.0, 0.004 * rate);
    perRelease_ = 1.0 / std::max(1.0, 0.02 * rate);
    Restart();
}

void SynthVoice::Restart() {
    position_ = 0;
    note_ = 0;
    noteEnd_ = noteSpan_;
    noteFirst_ = 0;
    noteStop_ = FirstAt(noteEnd_);
    seed_ = kNoiseSeed;
    noiseAt_ = -1;
    noiseNow_ = 0;
    noiseNext_ = NextNoise();  // the first sample's
}

size_t SynthVoice::FirstAt(double x) const {
    auto p = static_cast<size_t>(std::max(0.0, std::ceil(x / step_)));
    while (p > 0 && static_cast<double>(p - 1) * step_ >= x) --p;
    while (static_cast<double>(p) * step_ < x) ++p;
    return p;
}

void SynthVoice::FindNote() {
    while (position_ >= noteStop_) {  // the next note, or the first again after the last
        noteEnd_ += noteSpan_;
        note_ = note_ + 1 < count_ ? note_ + 1 : 0;
        noteFirst_ = noteStop_;
        noteStop_ = FirstAt(noteEnd_);
    }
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

SynthVoice::Piece SynthVoice::NextPiece(size_t most) {
    size_t base = position_ - position_ % kPiece;
    size_t stop = base + kPiece;
    if (kind_ == Kind::Tune) {
        FindNote();
        base = std::max(base, noteFirst_);
        stop = std::min(stop, noteStop_);
    }
    return {base, position_ - base, std::min({stop - position_, most, length_ - position_})};
}

// Sample k of a piece is the recipe's sound (base + k) * pitch recipe samples in.
void SynthVoice::Shape(const Piece& p, float* wave, float* level) {
    // Counted in int, which the processor turns into floats several at a time.
    const auto from = static_cast<int>(p.from), to = static_cast<int>(p.from + p.count);
    const double x = static_cast<double>(p.base) * step_;  // the piece's base, in recipe samples
    const auto start = static_cast<float>(x * perAttack_);
    const auto rise = static_cast<float>(step_ * perAttack_);
    const auto end = static_cast<float>((span_ - x) * perRelease_);
    const auto fall = static_cast<float>(step_ * perRelease_);
    const auto t0 = static_cast<float>(x * perSpan_), dt = static_cast<float>(step_ * perSpan_);
    Ramps(level, from, to, start, rise, end, fall);
    switch (kind_) {
        case Kind::Tone: {
            const auto u0 = static_cast<float>(Within(x * cycles_[0]));
            const auto du = static_cast<float>(step_ * cycles_[0]);
            for (int k = from; k < to; ++k) wave[k] = Sine(u0 + static_cast<float>(k) * du);
            Fade(level, from, to, 0.6f, t0, dt);  // a tone fades out, like a plucked note
            break;
        }
        case Kind::Sweep: {
            // The frequency glides in a straight line, so the phase is its integral: d recipe
            // samples on from x it has gone d * (f(x) + g * d) further, g half the glide's slope.
            const double g = (cycles_[1] - cycles_[0]) * 0.5 * perSpan_;
            const auto u0 = static_cast<float>(Within(x * (cycles_[0] + g * x)));
            const auto fx = static_cast<float>(cycles_[0] + 2 * g * x);
            const auto gf = static_cast<float>(g), step = static_cast<float>(step_);
            for (int k = from; k < to; ++k) {
                const float d = static_cast<float>(k) * step;
                wave[k] = Sine(u0 + d * (fx + gf * d));
            }
            break;
        }
        case Kind::Noise:
            for (int k = from; k < to; ++k)
                wave[k] = NoiseAt(static_cast<double>(p.base + static_cast<size_t>(k)) * step_);
            // A burst: loud at once, gone by the end.
            for (int k = from; k < to; ++k) {
                const float fade = 1.0f - (t0 + static_cast<float>(k) * dt);
                level[k] *= fade * fade;
            }
            break;
        case Kind::Chord:
            std::fill(wave + from, wave + to, 0.0f);
            for (size_t j = 0; j < count_; ++j)
                AddSine(wave, from, to, static_cast<float>(Within(x * cycles_[j])),
                        static_cast<float>(step_ * cycles_[j]), 1.0f / static_cast<float>(count_));
            Fade(level, from, to, 0.5f, t0, dt);
            break;
        case Kind::Tune: {
            // A soft square-ish voice: the fundamental with a little third harmonic. Each note
            // starts its wave afresh, from silence.
            const double within = x - (noteEnd_ - noteSpan_);
            const auto u0 = static_cast<float>(Within(within * cycles_[note_]));
            const auto du = static_cast<float>(step_ * cycles_[note_]);
            for (int k = from; k < to; ++k) {
                const float s = Sine(u0 + static_cast<float>(k) * du);
                const float third = s * (3.0f - 4.0f * s * s);  // sin 3a from sin a
                wave[k] = 0.8f * (s + 0.25f * third);
            }
            // Each note has its own small envelope so the tune's notes are heard apart; the
            // clip's own ends still fade a tune cut in the middle of a note.
            const auto noteStart = static_cast<float>(within * perAttack_);
            const auto noteEnd = static_cast<float>((noteSpan_ - within) * perRelease_);
            for (int k = from; k < to; ++k) {
                const auto f = static_cast<float>(k);
                level[k] = std::min(level[k], Unit(std::min(noteStart + f * rise, noteEnd - f * fall)));
            }
            break;
        }
    }
}

size_t SynthVoice::Render(int16_t* out, size_t frames) {
    size_t done = 0;
    while (done < frames && !Ended()) {
        const Piece p = NextPiece(frames - done);
        float wave[kPiece], level[kPiece];
        Shape(p, wave, level);
        // To the nearest 16-bit step: the bias keeps the sum positive, where truncating rounds.
        const float scale = volume_ * 32767.0f;
        int16_t* to = out + done;
        const float* w = wave + p.from;
        const float* l = level + p.from;
        for (int k = 0; k < static_cast<int>(p.count); ++k) {
            const auto v = static_cast<int32_t>(w[k] * l[k] * scale + 32768.5f) - 32768;
            to[k] = static_cast<int16_t>(std::clamp(v, -32767, 32767));
        }
        position_ += p.count;
        done += p.count;
    }
    return done;
}

}  // namespace velmora
