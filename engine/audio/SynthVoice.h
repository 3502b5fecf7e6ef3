#pragma once
// SynthVoice: one clip's sound made from its recipe while it plays, a few samples at a time, as
// 16-bit mono. Nothing is kept but the voice's place in the clip and its noise, so a clip
// costs no memory however long it is, and a pitch costs nothing extra: pitch p reads the recipe p
// times as fast (2 = an octave up, half as long). A voice is made on the main thread, where the
// recipe's frequencies are copied into the voice itself; rendering it then neither allocates nor
// locks, so it can run on the sound device's own thread.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace velmora {

class SynthVoice {
  public:
    // The most frequencies a voice keeps. The game's longest tune has eight notes; a recipe with
    // more is cut to its first sixteen (a chord sounds only those, a tune goes round those), which
    // keeps every voice the same small size on the mixer.
    static constexpr size_t kMaxFrequencies = 16;
    // Pitches outside this range are held at its ends (a NaN plays at the clip's own pitch).
    static constexpr float kMinPitch = 0.05f, kMaxPitch = 8.0f;

    SynthVoice() = default;  // silent and empty
    SynthVoice(const AudioClip& clip, int rate, float pitch);

    // Samples in one round of the clip at the voice's pitch: round(length * rate / pitch).
    size_t Length() const { return length_; }
    // Samples of this round already rendered.
    size_t Position() const { return position_; }
    bool Ended() const { return position_ >= length_; }
    // Writes the next samples of this round into `out`, at most `frames` and never past the
    // round's end; returns how many it wrote.
    size_t Render(int16_t* out, size_t frames);
    // Back to the start of the clip, as if just made: a loop's next round.
    void Restart();

  private:
    using Kind = SynthRecipe::Kind;
    // A voice is worked out in pieces of up to this many samples that start at fixed places
    // (multiples of it, and a tune's note starts), each from values taken at its start in double
    // precision and stepped from there in floats, which the processor works out several at a
    // time. Where a piece starts does not depend on how the device's buffers split the sound, so
    // neither does any sample's value.
    static constexpr size_t kPiece = 128;
    struct Piece {
        size_t base;   // the position the piece is worked out from
        size_t from;   // its first sample to make, counted from `base`
        size_t count;  // samples to make
    };
    Piece NextPiece(size_t most);
    // Fills `wave` with the recipe's waveform and `level` with its envelope and fades, at the
    // piece's samples (indices from p.from).
    void Shape(const Piece& p, float* wave, float* level);
    // The first position whose recipe sample is at `x` or beyond.
    size_t FirstAt(double x) const;
    // Moves a tune on to the note that `position_` is in.
    void FindNote();
    // The noise at `x` recipe samples in, read between whole samples; `x` only grows.
    float NoiseAt(double x);
    float NextNoise();

    Kind kind_ = Kind::Tone;
    // The recipe's frequencies in cycles per recipe sample. Each oscillator's phase is worked out
    // from the place in the clip (or in a tune's note) rather than added up sample by sample, so
    // a long loop does not drift and a voice at any pitch reads the very same sound.
    std::array<double, kMaxFrequencies> cycles_{};
    size_t count_ = 0;       // frequencies kept (at least one: 440 Hz if the recipe had none)
    float volume_ = 0;
    double step_ = 1;        // recipe samples read per sample played: the pitch
    double span_ = 0;        // the clip's length in recipe samples
    double perSpan_ = 0;     // 1 / span_: how far through the clip a recipe sample is
    double noteSpan_ = 1;    // a tune's note in recipe samples
    // Per recipe sample: the share of the attack and of the release it takes.
    double perAttack_ = 1, perRelease_ = 1;
    size_t length_ = 0;
    size_t position_ = 0;

    // The tune's note now playing: its place among the frequencies, where it ends in recipe
    // samples, and the positions of its first sample and of the next note's.
    size_t note_ = 0;
    double noteEnd_ = 1;
    size_t noteFirst_ = 0, noteStop_ = 0;
    // The noise generator: the values at recipe samples `noiseAt_` and the one after.
    uint32_t seed_ = 0;
    int64_t noiseAt_ = -1;
    float noiseNow_ = 0, noiseNext_ = 0;
};

}  // namespace velmora
