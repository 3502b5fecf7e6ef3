// The channel mixer as the sound device hears it: what comes out of successive buffers when
// voices are started, paused, resumed, halted and re-gained between them. What a voice makes on
// its own is the yardstick: the mixer must add it up, not change it.
#include "engine/audio/ChannelMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace velmora;
using Kind = SynthRecipe::Kind;

namespace {

using Samples = std::vector<int16_t>;

SynthVoice VoiceOf(Kind kind, std::vector<float> freqs, float seconds, float volume) {
    return SynthVoice({"v", seconds, {kind, std::move(freqs), 0.005f, volume}}, 44100, 1.0f);
}

// The next `n` samples of `voice` played alone at full gain: round and round for a loop, silence
// after the end for a one-shot.
Samples Alone(SynthVoice& voice, bool loop, size_t n) {
    Samples out(n, 0);
    size_t i = 0;
    while (i < n) {
        i += voice.Render(out.data() + i, n - i);
        if (!voice.Ended()) continue;
        if (!loop) break;
        voice.Restart();
    }
    return out;
}

struct Played {
    SynthVoice voice;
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

// Does `s` to the mixer; a Mix adds what comes out to `heard`.
void Apply(ChannelMixer& mixer, const Step& s, Samples& heard) {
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

struct Case {
    std::string name;
    std::vector<Played> voices;  // voice i plays on channel i
    std::vector<Step> steps;
    std::vector<bool> playing;      // per voice, after the steps
    std::vector<bool> paused = {};  // per voice, after the steps (empty: none paused)
    int tolerance = 0;              // in samples' units, for gains other than 1
};

struct Heard {
    Samples samples;
    std::vector<bool> free;  // per voice: its channel can be handed out again
};

// What the steps should sound like: each voice moves on by each buffer, at its gain, and they
// add up. A pause or a halt fades its voice out over the fade's length, one share of full level
// each sample, and a resume fades it back in; a voice faded out by a pause waits where it fell
// silent, one faded out by a halt is over and its channel free.
Heard Expected(const Case& c) {
    std::vector<Played> voices = c.voices;
    const size_t n = voices.size();
    std::vector<bool> paused(n, false), halted(n, false), over(n, false);
    std::vector<double> level(n, 1.0);
    const double share = 1.0 / ChannelMixer::kFadeSamples;
    Heard heard;
    for (const Step& s : c.steps) {
        const auto ch = static_cast<size_t>(s.channel);
        switch (s.op) {
            case Step::Mix: {
                std::vector<double> sum(s.frames, 0.0);
                for (size_t v = 0; v < n; ++v) {
                    for (size_t i = 0; i < s.frames && !over[v]; ++i) {
                        const bool out = paused[v] || halted[v];
                        if (out && level[v] == 0) {
                            over[v] = halted[v];
                            break;
                        }
                        level[v] =
                            out ? std::max(0.0, level[v] - share) : std::min(1.0, level[v] + share);
                        const Samples one = Alone(voices[v].voice, voices[v].loop, 1);
                        sum[i] += one[0] * voices[v].gain * level[v];
                        if (voices[v].voice.Ended() && !voices[v].loop) over[v] = true;
                    }
                    if (halted[v] && level[v] == 0) over[v] = true;
                }
                for (double x : sum) heard.samples.push_back(static_cast<int16_t>(std::lround(x)));
                break;
            }
            case Step::Pause:
                paused[ch] = !halted[ch];
                break;
            case Step::Resume:
                paused[ch] = false;
                break;
            case Step::Halt:
                halted[ch] = true;
                if (level[ch] == 0) over[ch] = true;
                break;
            case Step::HaltAll:
                for (size_t v = 0; v < n; ++v) {
                    halted[v] = true;
                    if (level[v] == 0) over[v] = true;
                }
                break;
        }
    }
    heard.free = over;
    return heard;
}

}  // namespace

TEST(ChannelMixer, BuffersHoldTheSumOfWhatPlays) {
    // Two tones of one pitch, a little over half level, peak together just under the 16-bit limit.
    const SynthVoice a = VoiceOf(Kind::Tone, {440}, 0.02f, 0.55f);        // 882 samples
    const SynthVoice b = VoiceOf(Kind::Chord, {440, 660}, 0.01f, 0.5f);   // 441
    const SynthVoice tiny = VoiceOf(Kind::Noise, {}, 0.002f, 0.3f);       // 88: loops in a buffer
    const SynthVoice hum = VoiceOf(Kind::Tune, {220, 330}, 0.03f, 0.2f);  // 1,323: over a block
    const Case cases[] = {
        {"two channels add up exactly, even near the 16-bit limits",
         {{a}, {a}},
         {MixOf(1000)},
         {false, false}},
        {"voices of every kind add up",
         {{b}, {hum, true}, {tiny, true}},
         {MixOf(600)},
         {false, true, true}},
        {"gain scales each channel",
         {{a, false, 0.5f}, {b, false, 0.25f}, {hum, true, 0.0f}},
         {MixOf(500)},
         {true, false, true},
         {},
         2},
        {"a loop wraps within a buffer that spans its end",
         {{tiny, true}},
         {MixOf(300), MixOf(50)},
         {true}},
        {"a loop longer than the working block wraps where it ends",
         {{hum, true}},
         {MixOf(1500), MixOf(1400)},
         {true}},
        {"a one-shot ending mid-buffer leaves silence and frees its channel",
         {{b}, {hum, true}},
         {MixOf(300), MixOf(300)},
         {false, true}},
        {"pausing fades out and keeps the place, resuming fades in, and a paused channel "
         "still plays",
         {{hum, true}, {a}},
         {MixOf(200), {Step::Pause, 0, 0}, MixOf(400), {Step::Resume, 0, 0}, MixOf(500)},
         {true, false},
         {},
         1},
        {"a paused channel stays paused",
         {{hum, true}},
         {MixOf(100), {Step::Pause, 0, 0}, MixOf(600)},
         {true},
         {true},
         1},
        {"a resume within the fade turns it back up from where it was",
         {{hum, true}},
         {MixOf(100), {Step::Pause, 0, 0}, MixOf(100), {Step::Resume, 0, 0}, MixOf(400)},
         {true},
         {},
         1},
        {"halting fades one channel out and then frees it",
         {{tiny, true}, {hum, true}},
         {MixOf(100), {Step::Halt, 0, 0}, MixOf(300)},
         {false, true},
         {},
         1},
        {"a halted channel is not handed out again while it fades",
         {{hum, true}},
         {MixOf(100), {Step::Halt, 0, 0}, MixOf(100)},
         {false},
         {},
         1},
        {"halting a paused channel that is already silent frees it at once",
         {{hum, true}, {tiny, true}},
         {{Step::Pause, 0, 0}, MixOf(300), {Step::Halt, 0, 0}, MixOf(50)},
         {false, true},
         {},
         1},
        {"halting all fades every channel out, paused ones too",
         {{tiny, true}, {hum, true}},
         {{Step::Pause, 0, 1}, MixOf(100), {Step::HaltAll}, MixOf(400)},
         {false, false},
         {},
         2},  // two fades, each a sample's rounding off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelMixer mixer;
        for (size_t i = 0; i < c.voices.size(); ++i)
            ASSERT_TRUE(mixer.Play(static_cast<int>(i), c.voices[i].voice, c.voices[i].loop,
                                   c.voices[i].gain));
        Samples heard;
        for (const Step& s : c.steps) Apply(mixer, s, heard);
        const Heard expected = Expected(c);
        const Samples& want = expected.samples;
        ASSERT_EQ(heard.size(), want.size());
        int worst = 0;
        size_t where = 0;
        for (size_t i = 0; i < heard.size(); ++i)
            if (std::abs(heard[i] - want[i]) > worst) {
                worst = std::abs(heard[i] - want[i]);
                where = i;
            }
        EXPECT_LE(worst, c.tolerance) << "at sample " << where;
        int playing = 0;
        for (size_t i = 0; i < c.playing.size(); ++i) {
            EXPECT_EQ(mixer.IsPlaying(static_cast<int>(i)), c.playing[i]) << "voice " << i;
            EXPECT_EQ(mixer.IsPaused(static_cast<int>(i)), i < c.paused.size() && c.paused[i])
                << "voice " << i;
            playing += c.playing[i] ? 1 : 0;
        }
        EXPECT_EQ(mixer.PlayingChannels(), playing);
        // A channel that has stopped and faded out is the first one handed out again.
        int firstFree = -1;
        for (size_t i = 0; i < expected.free.size() && firstFree < 0; ++i)
            if (expected.free[i]) firstFree = static_cast<int>(i);
        if (firstFree < 0) firstFree = static_cast<int>(expected.free.size());
        EXPECT_EQ(mixer.FreeChannel(), firstFree);
        for (size_t i = 0; i < expected.free.size(); ++i)
            EXPECT_EQ(mixer.IsFree(static_cast<int>(i)), expected.free[i]) << "voice " << i;
    }
}

TEST(ChannelMixer, AGainChangeGlidesToItsValueWithoutAJump) {
    SynthVoice voice = VoiceOf(Kind::Chord, {300, 450}, 0.5f, 0.6f);
    SynthVoice alone = voice;
    ChannelMixer mixer;
    ASSERT_TRUE(mixer.Play(0, voice, true, 1.0f));
    const int glide = ChannelMixer::kGainGlideSamples;
    float gain = 1.0f;
    Alone(alone, true, 2000);  // past the voice's attack
    Samples skip(2000);
    mixer.Mix(skip.data(), skip.size());
    for (float next : {0.0f, 0.5f, 1.0f, 0.25f}) {
        SCOPED_TRACE(next);
        mixer.SetGain(0, next);
        EXPECT_FLOAT_EQ(mixer.Gain(0), next);
        Samples out(2 * glide);
        mixer.Mix(out.data(), out.size());
        const Samples level = Alone(alone, true, out.size());
        for (size_t k = 0; k < out.size(); ++k) {
            const double from = level[k] * gain, to = level[k] * next;
            // On its way the gain moves a glide's share of full level each sample, no more.
            const double moved =
                std::min<double>(std::abs(next - gain), static_cast<double>(k + 1) / glide);
            ASSERT_LE(std::abs(out[k] - from), std::abs(level[k]) * moved + 1) << k;
            ASSERT_LE(std::abs(out[k] - to), std::abs(to - from) + 1) << k;
            if (k >= static_cast<size_t>(glide)) {
                ASSERT_EQ(out[k], static_cast<int>(std::floor(to))) << k << ": settled";
            }
        }
        gain = next;
    }
}

TEST(ChannelMixer, RefusesWhatItCannotPlay) {
    ChannelMixer mixer;
    const SynthVoice blip = VoiceOf(Kind::Tone, {880}, 0.01f, 0.5f);
    EXPECT_FALSE(mixer.Play(-1, blip, false, 1));
    EXPECT_FALSE(mixer.Play(ChannelMixer::kChannels, blip, false, 1));
    EXPECT_FALSE(mixer.Play(0, SynthVoice(), true, 1)) << "an empty loop would never end a buffer";
    EXPECT_FALSE(mixer.Play(0, VoiceOf(Kind::Tone, {880}, 0.0f, 0.5f), true, 1));
    EXPECT_EQ(mixer.PlayingChannels(), 0);
    EXPECT_EQ(mixer.Length(0), 0u);

    // Every channel taken: none is free until one stops.
    for (int i = 0; i < ChannelMixer::kChannels; ++i) ASSERT_TRUE(mixer.Play(i, blip, true, 1));
    EXPECT_EQ(mixer.FreeChannel(), -1);
    EXPECT_EQ(mixer.Length(5), blip.Length());
    mixer.Halt(17);
    EXPECT_EQ(mixer.FreeChannel(), -1) << "not while it fades out";
    Samples fade(ChannelMixer::kFadeSamples);
    mixer.Mix(fade.data(), fade.size());
    EXPECT_EQ(mixer.FreeChannel(), 17);
}

// What a player hears as a click: one sample far from the last. A steady sound halted, paused,
// resumed or turned up and down at any moment must never step further than its own wave does.
TEST(ChannelMixer, NothingIsCutMidWave) {
    const SynthVoice tone = VoiceOf(Kind::Chord, {220, 330}, 1.0f, 0.5f);
    // The sound's own largest step from one sample to the next.
    SynthVoice alone = tone;
    const Samples own = Alone(alone, true, 20000);
    int ownStep = 0;
    for (size_t i = 3000; i < own.size(); ++i)
        ownStep = std::max(ownStep, std::abs(own[i] - own[i - 1]));
    ASSERT_GT(ownStep, 100);
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a halt", {{Step::Halt, 0, 0}}},
        {"all halted", {{Step::HaltAll}}},
        {"a pause", {{Step::Pause, 0, 0}}},
        {"a pause and a resume", {{Step::Pause, 0, 0}, MixOf(1000), {Step::Resume, 0, 0}}},
        {"a resume during the pause's fade",
         {{Step::Pause, 0, 0}, MixOf(60), {Step::Resume, 0, 0}}},
    };
    for (const Case& c : cases) {
        for (size_t at : {3000u, 3011u, 3050u, 3101u}) {  // somewhere in the wave
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(at));
            ChannelMixer mixer;
            ASSERT_TRUE(mixer.Play(0, tone, true, 1.0f));
            Samples heard(at);
            mixer.Mix(heard.data(), heard.size());
            for (const Step& s : c.steps) Apply(mixer, s, heard);
            Samples tail(2000);
            mixer.Mix(tail.data(), tail.size());
            heard.insert(heard.end(), tail.begin(), tail.end());
            // A fade adds a 256th of the sound's level at most to a step: a hair, never a click
            // (a cut steps by up to the whole level, here some 20 times the wave's own step).
            const int most = ownStep + ownStep / 50 + 2;
            for (size_t i = 3000; i < heard.size(); ++i)
                ASSERT_LE(std::abs(heard[i] - heard[i - 1]), most) << "sample " << i;
        }
    }
}

TEST(ChannelMixer, ALoudMomentIsTurnedDownJustEnoughAndComesBackRatherThanClipped) {
    // Three loud tones starting together over a steady quiet hum.
    SynthVoice loud = VoiceOf(Kind::Tone, {440}, 0.01f, 1.0f);  // 441 samples
    SynthVoice hum = VoiceOf(Kind::Chord, {220, 330}, 0.5f, 0.1f);
    ChannelMixer mixer;
    for (int ch = 0; ch < 3; ++ch) ASSERT_TRUE(mixer.Play(ch, loud, false, 1));
    ASSERT_TRUE(mixer.Play(3, hum, true, 1));
    const size_t total = 441 + ChannelMixer::kLimiterReleaseSamples + 512;
    const Samples tone = Alone(loud, false, total);
    const Samples quiet = Alone(hum, true, total);
    std::vector<int> sum(total);
    for (size_t i = 0; i < total; ++i) sum[i] = 3 * tone[i] + quiet[i];

    // The first buffer, as long as the mixer's working block: it is turned down just enough, its
    // loudest sample brought to the limit, not below it.
    Samples first(256);
    mixer.Mix(first.data(), first.size());
    int hi = 1, lo = -1, heardHi = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        hi = std::max(hi, sum[i]);
        lo = std::min(lo, sum[i]);
        heardHi = std::max(heardHi, std::abs(int{first[i]}));
        ASSERT_LE(std::abs(first[i]), std::abs(sum[i]) + 1) << i;
        ASSERT_GE(first[i] * sum[i], 0) << i;
    }
    ASSERT_GT(std::max(hi, -lo), 32767) << "loud enough to need turning down";
    EXPECT_GE(heardHi, 32767 - 2);

    // Then on: never louder than the sum, never of another sign, and once the tones are over the
    // hum comes back to exactly its own level within the release, and stays.
    Samples after(total - first.size());
    mixer.Mix(after.data(), after.size());
    for (size_t k = 0; k < after.size(); ++k) {
        const size_t i = k + first.size();
        ASSERT_LE(std::abs(after[k]), std::abs(sum[i]) + 1) << i;
        ASSERT_GE(after[k] * sum[i], 0) << i;
        if (i >= 441 + ChannelMixer::kLimiterReleaseSamples) {
            ASSERT_EQ(after[k], quiet[i]) << i;
        }
    }
    EXPECT_EQ(mixer.PlayingChannels(), 1);
}

// Sounds adding up past full scale: the limiter's gain must slide, not jump. What a player hears
// as a click is a step from one sample to the next far larger than the sound's own course gives,
// so each step of what comes out is held to the largest step the unlimited sum takes anywhere in
// the 10 ms around it (a turned-down sound steps less than that, the gain's slide adds a little).
// Turning a whole block down at its first sample steps by the depth of the cut times the level
// there, many times the sound's own step when the sound is low and slow.
TEST(ChannelMixer, ALoudMomentIsTurnedDownWithoutAStep) {
    struct Case {
        const char* what;
        SynthVoice loud;
        int copies;     // started together
        float gain;     // each copy's
        size_t buffer;  // the device's buffer, in samples
        size_t lead;    // the hum alone before the loud sound starts
    } cases[] = {
        {"a low tone over a hum", VoiceOf(Kind::Tone, {55}, 0.3f, 1.0f), 1, 1.5f, 1024, 1024},
        {"three tones at once", VoiceOf(Kind::Tone, {440}, 0.05f, 0.6f), 3, 1.0f, 512, 512},
        {"a chord in small buffers", VoiceOf(Kind::Chord, {131, 165, 196}, 0.2f, 0.8f), 2, 1.0f,
         256, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SynthVoice hum = VoiceOf(Kind::Chord, {110, 165}, 1.0f, 0.25f);
        ChannelMixer mixer;
        ASSERT_TRUE(mixer.Play(0, hum, true, 1));
        Samples heard(c.lead);
        mixer.Mix(heard.data(), heard.size());
        for (int k = 0; k < c.copies; ++k) ASSERT_TRUE(mixer.Play(1 + k, c.loud, false, c.gain));
        const size_t total = c.lead + 20 * c.buffer;
        while (heard.size() < total) {
            Samples buffer(c.buffer);
            mixer.Mix(buffer.data(), buffer.size());
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        SynthVoice loud = c.loud;
        const Samples quiet = Alone(hum, true, total), tone = Alone(loud, false, total - c.lead);
        std::vector<int> sum(quiet.begin(), quiet.end());
        const auto gain = static_cast<int64_t>(std::lround(c.gain * 65536));  // the mixer's 16.16
        for (size_t i = c.lead; i < total; ++i)
            sum[i] += c.copies * static_cast<int>((tone[i - c.lead] * gain) >> 16);
        const auto [lo, hi] = std::minmax_element(sum.begin(), sum.end());
        ASSERT_TRUE(*hi > 32767 || *lo < -32768) << "loud enough to limit";

        constexpr size_t around = 441 / 2;  // 5 ms each side
        for (size_t i = around + 1; i + around < total; ++i) {
            int own = 0;
            for (size_t j = i - around; j <= i + around; ++j)
                own = std::max(own, std::abs(sum[j] - sum[j - 1]));
            ASSERT_LE(std::abs(heard[i] - heard[i - 1]), own + own / 20 + 16)
                << "sample " << i << ", the sum stepping " << own << " at most around it";
        }
    }
}
