// A voice makes its clip's sound from the recipe as it plays: the clip's length at its pitch, a
// start and an end in silence, the same sound whatever pieces it is rendered in, and a pitch that
// reads the same sound faster or slower.
#include "engine/audio/SynthVoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;
using Kind = SynthRecipe::Kind;

namespace {

using Samples = std::vector<int16_t>;

// One round of the voice, rendered `piece` samples at a time.
Samples Round(SynthVoice voice, size_t piece = 4096) {
    Samples all;
    Samples buffer(piece);
    while (size_t n = voice.Render(buffer.data(), buffer.size()))
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    return all;
}

AudioClip Clip(Kind kind, std::vector<float> freqs, float length, float volume = 0.5f,
               float noteSeconds = 0.2f) {
    return {"c", length, {kind, std::move(freqs), noteSeconds, volume}};
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Tone: return "tone";
        case Kind::Sweep: return "sweep";
        case Kind::Noise: return "noise";
        case Kind::Chord: return "chord";
        case Kind::Tune: return "tune";
    }
    return "?";
}

int Peak(const Samples& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Zero crossings between two samples: twice the pitch, near enough, for these voices.
int Crossings(const Samples& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

}  // namespace

TEST(SynthVoice, EveryRecipePlaysTheClipsLengthAtItsPitchFromSilenceToSilence) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Kind kind;
        std::vector<float> freqs;
        float length;
        int rate;
        float pitch;
        size_t samples;
    } cases[] = {
        {Kind::Tone, {880}, 0.12f, 44100, 1.0f, 5292},
        {Kind::Sweep, {400, 180}, 0.25f, 44100, 2.0f, 5513},  // 11,025 / 2 rounds up
        {Kind::Noise, {}, 0.3f, 22050, 0.5f, 13230},
        {Kind::Chord, {523, 659, 784}, 0.4f, 48000, 1.25f, 15360},
        {Kind::Tune, {523, 659, 784}, 3.2f, 44100, 1.0f, 141120},
        {Kind::Tune, {300, 500}, 0.45f, 44100, 1.1f, 18041},  // cut in the middle of a note
        {Kind::Sweep, {300}, 0.1f, 44100, 1.5f, 2940},        // no end: an octave up
        {Kind::Tone, {}, 0.1f, 44100, 20.0f, 551},            // held at eight times
        {Kind::Tone, {660}, 0.1f, 44100, 0.0f, 88200},        // held at a twentieth
        {Kind::Tone, {660}, 0.1f, 44100, nan, 4410},          // its own pitch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " at pitch " + std::to_string(c.pitch));
        const SynthVoice voice(Clip(c.kind, c.freqs, c.length), c.rate, c.pitch);
        EXPECT_EQ(voice.Length(), c.samples);
        const Samples s = Round(voice, 1000);
        ASSERT_EQ(s.size(), c.samples);
        EXPECT_GT(Peak(s), 1000) << "audible";
        EXPECT_LE(Peak(s), 32767 / 2 + 1) << "the recipe's volume of 0.5 bounds it";
        // From silence, rising no faster than the attack lets it (4 ms to full level at the
        // pitch's speed), so the start is not heard as a click; and down to near silence.
        EXPECT_EQ(s.front(), 0);
        const double attack = 0.004 * c.rate / std::clamp(std::isnan(c.pitch) ? 1.0f : c.pitch,
                                                          SynthVoice::kMinPitch,
                                                          SynthVoice::kMaxPitch);
        for (size_t k = 1; k < std::min<size_t>(s.size(), 40); ++k)
            ASSERT_LE(std::abs(s[k]), 16384.0 * static_cast<double>(k) / attack + 1) << k;
        EXPECT_LT(std::abs(s.back()), 200) << "ends without a click";
    }
    EXPECT_EQ(SynthVoice(Clip(Kind::Tone, {440}, 0.0f), 44100, 1.0f).Length(), 0u);
    EXPECT_EQ(SynthVoice(Clip(Kind::Tone, {440}, -1.0f), 44100, 1.0f).Length(), 0u);
    EXPECT_EQ(SynthVoice(Clip(Kind::Tone, {440}, 1.0f), 0, 1.0f).Length(), 0u);
    EXPECT_TRUE(SynthVoice().Ended());
}

TEST(SynthVoice, RenderedInAnyPiecesAndRoundAgainItMakesTheSameSamples) {
    const AudioClip clips[] = {
        Clip(Kind::Tone, {880}, 0.05f),
        Clip(Kind::Sweep, {700, 200}, 0.05f),
        Clip(Kind::Noise, {}, 0.05f),
        Clip(Kind::Chord, {220, 330, 440}, 0.05f),
        Clip(Kind::Tune, {400, 600}, 0.05f, 0.5f, 0.01f),
    };
    for (const AudioClip& clip : clips) {
        for (float pitch : {1.0f, 1.3f}) {
            SCOPED_TRACE(std::string(KindName(clip.recipe.kind)) + " at " + std::to_string(pitch));
            SynthVoice voice(clip, 44100, pitch);
            const Samples whole = Round(voice);
            EXPECT_EQ(Round(voice, 7), whole) << "a device's buffers may split it anywhere";
            // Played to its end, then round again: the next round is the first one over.
            Samples buffer(voice.Length());
            ASSERT_EQ(voice.Render(buffer.data(), buffer.size() + 5), whole.size());
            EXPECT_TRUE(voice.Ended());
            EXPECT_EQ(voice.Render(buffer.data(), buffer.size()), 0u);
            voice.Restart();
            EXPECT_EQ(voice.Position(), 0u);
            EXPECT_EQ(Round(voice), whole);
        }
    }
}

TEST(SynthVoice, APitchReadsTheSameSoundFasterOrSlower) {
    // Sample k at pitch 2 is the sound 2k samples in; at pitch 0.5, k/2 samples in. Between the
    // recipe's samples a sine is read where it stands and noise between its neighbours.
    const AudioClip clips[] = {
        Clip(Kind::Tone, {440}, 0.2f),
        Clip(Kind::Sweep, {400, 900}, 0.2f),
        Clip(Kind::Noise, {}, 0.2f),
        Clip(Kind::Chord, {262, 330, 392}, 0.2f),
        Clip(Kind::Tune, {330, 440, 550}, 0.2f, 0.5f, 0.05f),
    };
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(KindName(clip.recipe.kind));
        const Samples own = Round(SynthVoice(clip, 44100, 1.0f));
        const Samples up = Round(SynthVoice(clip, 44100, 2.0f));
        const Samples down = Round(SynthVoice(clip, 44100, 0.5f));
        ASSERT_EQ(up.size(), own.size() / 2);
        ASSERT_EQ(down.size(), own.size() * 2);
        int worst = 0;
        for (size_t k = 0; k < up.size(); ++k) worst = std::max(worst, std::abs(up[k] - own[2 * k]));
        for (size_t k = 0; k < own.size(); ++k)
            worst = std::max(worst, std::abs(down[2 * k] - own[k]));
        EXPECT_LE(worst, 40) << "of 32,767";
        if (clip.recipe.kind == Kind::Noise) {
            // Half way between two of the burst's samples, it is half way between their values
            // (past the attack and before the release, whose slopes would tell them apart).
            for (size_t k = 300; k + 1000 < own.size(); k += 97)
                EXPECT_NEAR(down[2 * k + 1], (own[k] + own[k + 1]) / 2.0, 4) << k;
        }
    }
}

TEST(SynthVoice, ATunePlaysItsNotesInTurnAndGoesRound) {
    // Two notes of 0.1 s over 0.4 s: low, high, low, high; at pitch 2 each lasts half as long
    // and sounds an octave higher, so a note holds as many crossings in half the samples.
    const AudioClip tune = Clip(Kind::Tune, {200, 800}, 0.4f, 0.5f, 0.1f);
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        const Samples s = Round(SynthVoice(tune, 40000, pitch));
        const auto note = static_cast<size_t>(4000 / pitch);
        ASSERT_EQ(s.size(), 4 * note);
        const size_t edge = note / 20;  // each note's attack and release
        for (size_t k = 0; k < 4; ++k) {
            // 0.09 s of 200 Hz crosses zero some 36 times, of 800 Hz some 144.
            const int c = Crossings(s, k * note + edge, (k + 1) * note - edge);
            if (k % 2 == 0)
                EXPECT_LT(c, 80) << "note " << k << " is the low one";
            else
                EXPECT_GT(c, 110) << "note " << k << " is the high one";
            EXPECT_LT(std::abs(s[k * note]), 200) << "note " << k << " starts from silence";
        }
    }

    // A tune of more notes than a voice keeps goes round the first of them.
    std::vector<float> many;
    for (size_t i = 0; i < SynthVoice::kMaxFrequencies + 4; ++i)
        many.push_back(200.0f + 50.0f * static_cast<float>(i));
    std::vector<float> kept(many.begin(), many.begin() + SynthVoice::kMaxFrequencies);
    const float length = 0.01f * static_cast<float>(many.size());
    EXPECT_EQ(Round(SynthVoice(Clip(Kind::Tune, many, length, 0.5f, 0.01f), 44100, 1.0f)),
              Round(SynthVoice(Clip(Kind::Tune, kept, length, 0.5f, 0.01f), 44100, 1.0f)));
}
