// One buffer of the sound device (1,024 samples, 23 ms at 44.1 kHz) mixed by the channel mixer:
// what the device's thread spends per callback, now that every voice makes its clip's sound from
// the recipe as it plays. With 1, a typical 3 (the title's music, a chord and a tone over it), 8
// and all 32 channels looping voices of the game's own recipes; each recipe kind alone; every
// channel's gain gliding; and a sum loud enough for the limiter to turn it down.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/audio/ChannelMixer.h"

using namespace velmora;
using Kind = SynthRecipe::Kind;

namespace {

constexpr size_t kBuffer = 1024;
constexpr int kRate = 44100;

// The game's own kinds of clip, the music first: the order channels take them in.
const AudioClip kClips[] = {
    {"music", 6.4f, {Kind::Tune, {392, 494, 587, 494, 440, 523, 659, 523}, 0.4f, 0.3f}},
    {"chord", 0.5f, {Kind::Chord, {523, 659, 784}, 0.5f, 0.4f}},
    {"tone", 0.1f, {Kind::Tone, {1175}, 0.1f, 0.3f}},
    {"sweep", 2.0f, {Kind::Sweep, {220, 1760}, 2.0f, 0.35f}},
    {"noise", 0.5f, {Kind::Noise, {}, 0.5f, 0.3f}},
};
constexpr int kKinds = static_cast<int>(std::size(kClips));

enum class Load { Steady, Gliding, Loud };

void Run(benchmark::State& state, ChannelMixer& mixer, int channels, Load load) {
    std::vector<int16_t> out(kBuffer);
    bool low = false;
    for (auto _ : state) {
        if (load == Load::Gliding) {
            low = !low;
            for (int c = 0; c < channels; ++c) mixer.SetGain(c, low ? 0.2f : 1.0f);
        }
        mixer.Mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBuffer));
}

void Mix(benchmark::State& state, Load load) {
    const int channels = static_cast<int>(state.range(0));
    // Gains that keep all 32 within 16 bits, except in the loud case.
    const float gain = load == Load::Loud ? 1.0f : 2.0f / ChannelMixer::kChannels;
    ChannelMixer mixer;
    for (int c = 0; c < channels; ++c) {
        AudioClip clip = kClips[c % kKinds];
        if (load == Load::Loud) clip.recipe.volume = 1.0f;
        mixer.Play(c, SynthVoice(clip, kRate, 1.0f + 0.05f * static_cast<float>(c)), true, gain);
    }
    Run(state, mixer, channels, load);
}

void BM_MixBuffer(benchmark::State& state) {
    Mix(state, Load::Steady);
}
void BM_MixBufferGliding(benchmark::State& state) {
    Mix(state, Load::Gliding);
}
void BM_MixBufferLoud(benchmark::State& state) {
    Mix(state, Load::Loud);
}

// One voice of one kind, in the order of kClips.
void BM_MixOneVoice(benchmark::State& state) {
    ChannelMixer mixer;
    mixer.Play(0, SynthVoice(kClips[state.range(0)], kRate, 1.0f), true, 1.0f);
    state.SetLabel(kClips[state.range(0)].name);
    Run(state, mixer, 1, Load::Steady);
}

}  // namespace

BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(3)->Arg(8)->Arg(32);
BENCHMARK(BM_MixBufferGliding)->Arg(32);
BENCHMARK(BM_MixBufferLoud)->Arg(8);
BENCHMARK(BM_MixOneVoice)->DenseRange(0, kKinds - 1);

BENCHMARK_MAIN();
