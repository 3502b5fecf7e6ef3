// Sounds come out at the clip's length whatever the recipe, and pitch changes the length.
#include "engine/backend/sdl/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace velmora;
using Kind = SynthRecipe::Kind;

TEST(Synth, EveryRecipeFillsExactlyTheClipsLength) {
    struct Case {
        Kind kind;
        std::vector<float> freqs;
        float length;
        int rate;
    } cases[] = {
        {Kind::Tone, {880}, 0.12f, 44100},
        {Kind::Sweep, {400, 180}, 0.25f, 44100},
        {Kind::Noise, {}, 0.3f, 22050},
        {Kind::Chord, {523, 659, 784}, 0.4f, 48000},
        {Kind::Tune, {523, 659, 784}, 3.2f, 44100},
        {Kind::Tone, {440}, 0.0f, 44100},
    };
    for (const Case& c : cases) {
        // The last two numbers are the note length in seconds and the volume. The tune's three
        // notes of 0.2 s last 0.6 s, so a clip of 3.2 s holds five rounds and one more note.
        AudioClip clip{"c", c.length, {c.kind, c.freqs, 0.2f, 0.5f}};
        std::vector<int16_t> pcm;
        Synthesize(clip, c.rate, pcm);
        // The length is rounded to the nearest sample, 0.12 s at 44100 giving 5292, because the
        // float product may fall just beside the whole number.
        EXPECT_EQ(pcm.size(), static_cast<size_t>(std::llround(c.length * c.rate)))
            << static_cast<int>(c.kind);
        // The clip of length 0 ends here, as front() and back() need at least one sample.
        if (pcm.empty()) continue;
        int peak = 0;
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000) << "audible";
        EXPECT_LE(peak, 32767 / 2 + 100) << "the recipe's volume of 0.5 bounds it";
        EXPECT_LT(std::abs(pcm.front()), 200) << "starts without a click";
        EXPECT_LT(std::abs(pcm.back()), 200) << "ends without a click";
    }
}

TEST(Synth, ATunePlaysItsNotesInTurnAndRepeats) {
    // Two notes of 0.1 s over 0.4 s: low, high, low, high. Zero crossings count the pitch.
    AudioClip clip{"t", 0.4f, {Kind::Tune, {200, 800}, 0.1f, 0.5f}};
    std::vector<int16_t> pcm;
    const int rate = 40000;
    Synthesize(clip, rate, pcm);
    // Counts sign changes, with zero taken as positive. It starts at from + 1 because each step
    // looks back one sample.
    auto crossings = [&](size_t from, size_t to) {
        int n = 0;
        for (size_t i = from + 1; i < to; ++i) n += (pcm[i - 1] < 0) != (pcm[i] < 0);
        return n;
    };
    const size_t note = rate / 10;
    for (size_t k = 0; k < 4; ++k) {
        // A note is 4000 samples; leaving out 200 at both ends keeps the change of note out of the
        // count, so note 1 is counted from 4200 to 7800. Notes 2 and 3 show that the tune starts
        // over.
        int c = crossings(k * note + 200, (k + 1) * note - 200);
        // A square-ish wave of f Hz crosses zero about 2f times a second (the third harmonic
        // adds a few); 0.09 s of 200 Hz gives ~36, of 800 Hz ~144.
        if (k % 2 == 0)
            EXPECT_LT(c, 80) << "note " << k << " is the low one";
        else
            EXPECT_GT(c, 110) << "note " << k << " is the high one";
    }
}

TEST(Synth, ResamplingShortensOrLengthensByThePitch) {
    std::vector<int16_t> ramp(1000);
    // Each sample's value is its own index, so an output value tells which place in the source it
    // was read from.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
    struct Case {
        float pitch;
        // The source length divided by the pitch, rounded to nearest: 1000 / 1.5 = 666.7 gives
        // 667. A pitch of zero or below leaves the length at 1000, as pitch 1 does.
        size_t frames;
    } cases[] = {{1.0f, 1000}, {2.0f, 500},  {0.5f, 2000}, {1.5f, 667},
                 {1.1f, 909},  {0.0f, 1000}, {-1.0f, 1000}};
    for (const Case& c : cases) {
        std::vector<int16_t> out;
        Resample(ramp, c.pitch, out);
        EXPECT_EQ(out.size(), c.frames) << c.pitch;
        // The length worked out beforehand must agree with what Resample really produces.
        EXPECT_EQ(ResampledLength(ramp.size(), c.pitch), c.frames) << c.pitch;
    }
    std::vector<int16_t> up;
    Resample(ramp, 2.0f, up);
    EXPECT_EQ(up[10], 20) << "an octave up takes every second sample";
    std::vector<int16_t> down;
    Resample(ramp, 0.5f, down);
    EXPECT_EQ(down[21], 11) << "an octave down interpolates between samples (10.5 rounds to 11)";
}
