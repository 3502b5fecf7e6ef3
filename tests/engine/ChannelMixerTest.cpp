// The channel mixer as the sound device hears it: what comes out of successive buffers when
// clips are started, paused, resumed, halted and re-gained between them.
#include "engine/audio/ChannelMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Samples = std::vector<int16_t>;

// 0, 1, 2, ... n-1: a clip whose every sample tells where in it the mixer is.
Samples Ramp(int n) {
    Samples s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<int16_t>(i));
    return s;
}

Samples Repeat(const Samples& part, int times) {
    Samples s;
    for (int i = 0; i < times; ++i) s.insert(s.end(), part.begin(), part.end());
    return s;
}

Samples Then(Samples a, const Samples& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Voice {
    Samples samples;
    bool loop = false;
    float gain = 1;
};

// One thing done between buffers: Mix makes `frames` samples of output.
struct Step {
    enum Op { Mix, Pause, Resume, Halt, HaltAll } op;
    size_t frames = 0;  // for Mix
    int channel = 0;    // for the others
};

Step MixOf(size_t frames) {
    return {Step::Mix, frames, 0};
}

struct Case {
    std::string name;
    std::vector<Voice> voices;  // voice i plays on channel i
    std::vector<Step> steps;
    Samples heard;                  // every Mix's output, one after another
    std::vector<bool> playing;      // per voice, after the steps
    std::vector<bool> paused = {};  // per voice, after the steps (empty: none paused)
};

}  // namespace

TEST(ChannelMixer, BuffersHoldTheSumOfWhatPlays) {
    const Samples longLoop = Ramp(1000);  // longer than the mixer's working block
    const Case cases[] = {
        {"two channels add up",
         {{{100, 200, 300}}, {{10, -20, 30}}},
         {MixOf(3)},
         {110, 180, 330},
         {false, false}},
        {"gain scales each channel",
         {{{1000, -1000, 30000}, false, 0.5f}, {{7, 7, 7}, false, 0.0f}},
         {MixOf(3)},
         {500, -500, 15000},
         {false, false}},
        {"sums that reach the 16-bit limits exactly pass untouched",
         {{{32767, -32768, 16384, -16384, 5}}, {{0, 0, 16383, -16384, -5}}},
         {MixOf(5)},
         {32767, -32768, 32767, -32768, 0},
         {false, false}},
        {"a loop wraps within a buffer that spans its end",
         {{{1, 2, 3}, true}},
         {MixOf(7), MixOf(2)},
         {1, 2, 3, 1, 2, 3, 1, 2, 3},
         {true}},
        {"a loop longer than the working block wraps where it ends",
         {{longLoop, true}},
         {MixOf(1500), MixOf(600)},
         Then(Repeat(longLoop, 2), Ramp(100)),
         {true}},
        {"a one-shot ending mid-buffer leaves silence and frees its channel",
         {{{5, 6, 7}}, {{1, 1, 1, 1, 1, 1}, true}},
         {MixOf(5)},
         {6, 7, 8, 1, 1},
         {false, true}},
        {"pausing keeps the place, and a paused channel still plays",
         {{{1, 2, 3, 4, 5}}, {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
         {MixOf(2), {Step::Pause, 0, 0}, MixOf(2), {Step::Resume, 0, 0}, MixOf(4)},
         {11, 12, 10, 10, 13, 14, 15, 10},
         {false, true}},
        {"a paused channel stays paused",
         {{{1, 2, 3}}},
         {MixOf(1), {Step::Pause, 0, 0}, MixOf(3)},
         {1, 0, 0, 0},
         {true},
         {true}},
        {"halting stops one channel at once",
         {{{1, 2, 3, 4}, true}, {{100, 100, 100, 100}, true}},
         {MixOf(2), {Step::Halt, 0, 0}, MixOf(2)},
         {101, 102, 100, 100},
         {false, true}},
        {"halting all silences every channel, paused ones too",
         {{{1, 2}, true}, {{3, 4}, true}},
         {{Step::Pause, 0, 1}, MixOf(1), {Step::HaltAll}, MixOf(2)},
         {1, 0, 0},
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelMixer mixer;
        for (size_t i = 0; i < c.voices.size(); ++i)
            ASSERT_TRUE(mixer.Play(static_cast<int>(i), c.voices[i].samples, c.voices[i].loop,
                                   c.voices[i].gain));
        Samples heard;
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Step::Mix: {
                    Samples buffer(s.frames, 12345);  // whatever was there before
                    mixer.Mix(buffer.data(), buffer.size());
                    heard.insert(heard.end(), buffer.begin(), buffer.end());
                    break;
                }
                case Step::Pause:
                    mixer.Pause(s.channel);
                    break;
                case Step::Resume:
                    mixer.Resume(s.channel);
                    break;
                case Step::Halt:
                    mixer.Halt(s.channel);
                    break;
                case Step::HaltAll:
                    mixer.HaltAll();
                    break;
            }
        }
        EXPECT_EQ(heard, c.heard);
        int playing = 0;
        for (size_t i = 0; i < c.playing.size(); ++i) {
            EXPECT_EQ(mixer.IsPlaying(static_cast<int>(i)), c.playing[i]) << "voice " << i;
            EXPECT_EQ(mixer.IsPaused(static_cast<int>(i)), i < c.paused.size() && c.paused[i])
                << "voice " << i;
            playing += c.playing[i] ? 1 : 0;
        }
        EXPECT_EQ(mixer.PlayingChannels(), playing);
        // A channel that has stopped is the first one handed out again.
        int firstFree = -1;
        for (size_t i = 0; i < c.playing.size() && firstFree < 0; ++i)
            if (!c.playing[i]) firstFree = static_cast<int>(i);
        if (firstFree < 0) firstFree = static_cast<int>(c.playing.size());
        EXPECT_EQ(mixer.FreeChannel(), firstFree);
    }
}

TEST(ChannelMixer, AGainChangeGlidesToItsValueWithoutAJump) {
    const Samples level(4 * ChannelMixer::kGainGlideSamples, 20000);
    ChannelMixer mixer;
    ASSERT_TRUE(mixer.Play(0, level, true, 1.0f));
    struct Step {
        float gain;
        int16_t settled;  // the level once the glide is over
    } steps[] = {{0.0f, 0}, {0.5f, 10000}, {1.0f, 20000}, {0.25f, 5000}};
    for (const Step& s : steps) {
        int16_t before = 0;
        mixer.Mix(&before, 1);  // the last sample at the old level
        mixer.SetGain(0, s.gain);
        EXPECT_FLOAT_EQ(mixer.Gain(0), s.gain);
        Samples out(2 * ChannelMixer::kGainGlideSamples);
        mixer.Mix(out.data(), out.size());
        int biggestStep = std::abs(out[0] - before);
        for (size_t i = 1; i < out.size(); ++i)
            biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
        EXPECT_LE(biggestStep, 20000 / ChannelMixer::kGainGlideSamples + 1) << s.gain;
        EXPECT_EQ(out.back(), s.settled) << s.gain;
        EXPECT_EQ(out[ChannelMixer::kGainGlideSamples], s.settled) << "settled within the glide";
    }
}

TEST(ChannelMixer, RefusesWhatItCannotPlayAndHaltsEveryChannelOfFreedSamples) {
    ChannelMixer mixer;
    const Samples clip = {1, 2, 3, 4, 5, 6};
    const Samples other = {9, 9};
    EXPECT_FALSE(mixer.Play(-1, clip, false, 1));
    EXPECT_FALSE(mixer.Play(ChannelMixer::kChannels, clip, false, 1));
    EXPECT_FALSE(mixer.Play(0, {}, true, 1)) << "an empty loop would never end a buffer";
    EXPECT_EQ(mixer.PlayingChannels(), 0);

    // Channels playing the clip, a part of it (a pitch's copy may be a slice), and another clip.
    ASSERT_TRUE(mixer.Play(0, clip, true, 1));
    ASSERT_TRUE(mixer.Play(1, std::span<const int16_t>(clip).subspan(3), true, 1));
    ASSERT_TRUE(mixer.Play(2, other, true, 1));
    mixer.Pause(0);
    mixer.HaltAllOf(clip);
    EXPECT_FALSE(mixer.IsPlaying(0)) << "paused channels are halted too";
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(2));
    Samples out(2);
    mixer.Mix(out.data(), out.size());
    EXPECT_EQ(out, (Samples{9, 9}));

    // Every channel taken: none is free until one stops.
    for (int i = 0; i < ChannelMixer::kChannels; ++i) ASSERT_TRUE(mixer.Play(i, clip, true, 1));
    EXPECT_EQ(mixer.FreeChannel(), -1);
    mixer.Halt(17);
    EXPECT_EQ(mixer.FreeChannel(), 17);
}

TEST(ChannelMixer, ALoudMomentIsTurnedDownWholeAndComesBackRatherThanClipped) {
    // Three loud clicks starting together over a steady quiet hum.
    Samples click;
    for (int i = 0; i < 256; ++i) click.push_back(static_cast<int16_t>(i % 2 ? -20000 : 20000));
    const Samples hum(64, 1000);
    ChannelMixer mixer;
    for (int ch = 0; ch < 3; ++ch) ASSERT_TRUE(mixer.Play(ch, click, false, 1));
    ASSERT_TRUE(mixer.Play(3, hum, true, 1));

    Samples loud(click.size());
    mixer.Mix(loud.data(), loud.size());
    // The sums are +61000 and -59000: the whole moment is scaled by one factor that brings the
    // loudest of them to the limit, so its shape is kept and nothing wraps or flattens.
    const double factor = 32767.0 / 61000.0;
    for (size_t i = 0; i < loud.size(); ++i) {
        const double sum = (i % 2 ? -60000.0 : 60000.0) + 1000.0;
        EXPECT_NEAR(loud[i], sum * factor, 1.5) << i;
    }

    // Then the hum alone: it comes back up, never jumping, to exactly its own level, and stays.
    Samples after(ChannelMixer::kLimiterReleaseSamples + 512);
    mixer.Mix(after.data(), after.size());
    EXPECT_NEAR(after.front(), 1000 * factor, 2) << "no jump where the clicks end";
    for (size_t i = 1; i < after.size(); ++i) ASSERT_GE(after[i], after[i - 1]) << i;
    EXPECT_EQ(after[ChannelMixer::kLimiterReleaseSamples], 1000) << "back within the release";
    EXPECT_EQ(after.back(), 1000);
}
