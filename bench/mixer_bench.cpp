// One buffer of the sound device (1,024 samples, 23 ms at 44.1 kHz) mixed by the channel mixer,
// with 1, 8 and all 32 channels looping: what the device's thread spends per callback. Also with
// every channel's gain gliding, and with a sum loud enough for the limiter to turn it down.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/ChannelMixer.h"

using namespace velmora;

namespace {

constexpr size_t kBuffer = 1024;

std::vector<int16_t> Tone(float hz, float level) {
    std::vector<int16_t> s(44100);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(level * 32767.0f * std::sin(6.2831853f * hz * i / 44100.0f));
    return s;
}

enum class Load { Steady, Gliding, Loud };

void Mix(benchmark::State& state, Load load) {
    const int channels = static_cast<int>(state.range(0));
    // Quiet enough that all 32 fit in 16 bits, except in the loud case.
    const float level = load == Load::Loud ? 0.5f : 0.9f / ChannelMixer::kChannels;
    std::vector<std::vector<int16_t>> tones;
    for (int c = 0; c < channels; ++c) tones.push_back(Tone(220.0f + 37.0f * c, level));
    ChannelMixer mixer;
    for (int c = 0; c < channels; ++c) mixer.Play(c, tones[static_cast<size_t>(c)], true, 1.0f);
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

void BM_MixBuffer(benchmark::State& state) {
    Mix(state, Load::Steady);
}
void BM_MixBufferGliding(benchmark::State& state) {
    Mix(state, Load::Gliding);
}
void BM_MixBufferLoud(benchmark::State& state) {
    Mix(state, Load::Loud);
}

}  // namespace

BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BM_MixBufferGliding)->Arg(32);
BENCHMARK(BM_MixBufferLoud)->Arg(8);

BENCHMARK_MAIN();
