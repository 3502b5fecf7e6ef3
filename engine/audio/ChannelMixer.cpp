#include "engine/audio/ChannelMixer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// The sum is made this many samples at a time, on the stack: no allocation on the device's thread.
constexpr size_t kBlock = 256;
}  // namespace

int32_t ChannelMixer::ToFixed(float gain) {
    if (!(gain > 0)) return 0;  // also NaN: silence rather than noise
    return static_cast<int32_t>(std::lround(std::min(gain, kMaxGain) * kUnity));
}

ChannelMixer::Channel* ChannelMixer::At(int channel) {
    return channel >= 0 && channel < kChannels ? &channels_[static_cast<size_t>(channel)] : nullptr;
}

const ChannelMixer::Channel* ChannelMixer::At(int channel) const {
    return channel >= 0 && channel < kChannels ? &channels_[static_cast<size_t>(channel)] : nullptr;
}

bool ChannelMixer::Play(int channel, const SynthVoice& voice, bool loop, float gain) {
    Channel* c = At(channel);
    if (!c || voice.Ended()) return false;  // an empty loop would never end a buffer
    const int32_t g = ToFixed(gain);
    *c = Channel{};
    c->busy = true;
    c->voice = voice;
    c->loop = loop;
    c->gain = c->target = g;
    return true;
}

void ChannelMixer::SetGain(int channel, float gain) {
    if (Channel* c = At(channel)) c->target = ToFixed(gain);
}

void ChannelMixer::Pause(int channel) {
    if (Channel* c = At(channel); c && c->Sounding()) c->paused = true;
}

void ChannelMixer::Resume(int channel) {
    if (Channel* c = At(channel); c && c->Sounding()) c->paused = false;
}

void ChannelMixer::Halt(int channel) {
    Channel* c = At(channel);
    if (!c || !c->busy) return;
    c->halting = true;
    if (c->level == 0) *c = Channel{};  // paused and already silent: nothing left to fade
}

void ChannelMixer::HaltAll() {
    for (int i = 0; i < kChannels; ++i) Halt(i);
}

void ChannelMixer::AddInto(Channel& c, int32_t* sum, size_t frames) {
    constexpr int32_t step = kUnity / kGainGlideSamples;
    int16_t s[kBlock];  // the voice's next samples
    size_t i = 0;
    while (i < frames) {
        const int32_t fadeTo = c.FadingOut() ? 0 : kUnity;
        size_t most = frames - i;
        if (fadeTo == 0) {
            if (c.level == 0) break;  // faded out: the voice waits where it is
            // The voice goes no further than its fade, so a pause keeps the place it fell silent.
            most = std::min(most, static_cast<size_t>((c.level + kFadeStep - 1) / kFadeStep));
        }
        const size_t run = c.voice.Render(s, most);
        if (c.gain == c.target && c.level == kUnity && fadeTo == kUnity && c.gain <= kUnity) {
            // The steady case: a 16-bit sample times a gain of at most 1 fits in 32 bits.
            const int32_t g = c.gain;
            for (size_t k = 0; k < run; ++k) sum[i + k] += (s[k] * g) >> 16;
        } else if (c.gain == c.target && c.level == kUnity && fadeTo == kUnity) {
            const int64_t g = c.gain;  // louder than the clip: the product needs 64 bits
            for (size_t k = 0; k < run; ++k) sum[i + k] += static_cast<int32_t>((s[k] * g) >> 16);
        } else {
            for (size_t k = 0; k < run; ++k) {
                c.gain += std::clamp(c.target - c.gain, -step, step);
                c.level += std::clamp(fadeTo - c.level, -kFadeStep, kFadeStep);
                const int64_t v = (s[k] * int64_t{c.gain}) >> 16;
                sum[i + k] += static_cast<int32_t>((v * c.level) >> 16);
            }
        }
        i += run;
        if (!c.voice.Ended()) continue;
        if (!c.loop) {
            c = Channel{};  // a one-shot's last sample: the channel is free from here on
            return;
        }
        c.voice.Restart();  // every round starts from silence, so the seam is not heard
    }
    if (c.halting && c.level == 0) c = Channel{};  // faded out: the channel is free
}

void ChannelMixer::Mix(int16_t* out, size_t frames) {
    mixed_ += frames;
    int32_t sum[kBlock];
    for (size_t start = 0; start < frames; start += kBlock) {
        const size_t n = std::min(kBlock, frames - start);
        std::fill_n(sum, n, 0);
        for (Channel& c : channels_)
            if (c.busy && !(c.paused && c.level == 0)) AddInto(c, sum, n);
        Limit(sum, n, out + start);
    }
}

void ChannelMixer::Limit(const int32_t* sum, size_t n, int16_t* out) {
    constexpr int32_t release = kUnity / kLimiterReleaseSamples;
    int32_t hi = 0, lo = 0;
    for (size_t i = 0; i < n; ++i) {
        hi = std::max(hi, sum[i]);
        lo = std::min(lo, sum[i]);
    }
    if (hi <= 32767 && lo >= -32768) {  // the block fits: at most the release under way
        if (limit_ == kUnity) {
            for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(sum[i]);
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            limit_ = std::min(kUnity, limit_ + release);
            out[i] = static_cast<int16_t>((int64_t{sum[i]} * limit_) >> 16);
        }
        return;
    }
    // Too loud somewhere in the block. Each sample has the most gain it takes and still fits; the
    // gain may not jump down to that at the loud sample, or every sample before it would be heard
    // stepping down at once. Since the whole block is known before any of it is heard, the gain
    // slides there instead, starting from where it stood at the end of the last block: it follows
    // the lower hull of those most gains, the straight lines from the gain now to each loud
    // sample's most, taken from the steepest. Under that it rises no faster than the release.
    // Every sample then fits, and the gain's step per sample is the loud moment's depth shared
    // over the samples before it, not all of it at one sample.
    // The gains are worked out in doubles, which the processor divides far faster than 64-bit
    // integers, and each is taken one step (a 65,536th) under its exact value, so rounding can
    // only ever leave a sample a hair quieter, never over the limit.
    int32_t most[kBlock];
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = sum[i];
        const double top = v > 0 ? 32767.0 * kUnity : 32768.0 * kUnity;
        most[i] = v > 32767 || v < -32768 ? static_cast<int32_t>(top / std::abs(v)) - 1 : kUnity;
    }
    // The hull's corners, as sample indices; -1 is the gain at the end of the last block.
    int32_t corner[kBlock + 1];
    size_t corners = 0;
    const auto gainAt = [&](int32_t k) { return k < 0 ? limit_ : most[k]; };
    // Whether corner b lies on or above the line from a to c (so the hull passes under it).
    const auto above = [&](int32_t a, int32_t b, int32_t c) {
        const int64_t lhs = (int64_t{gainAt(b)} - gainAt(a)) * (c - a);
        const int64_t rhs = (int64_t{gainAt(c)} - gainAt(a)) * (b - a);
        return lhs >= rhs;
    };
    corner[corners++] = -1;
    for (int32_t k = 0; k < static_cast<int32_t>(n); ++k) {
        while (corners >= 2 && above(corner[corners - 2], corner[corners - 1], k)) --corners;
        corner[corners++] = k;
    }
    // The hull's line under sample i runs from corner[seg] to corner[seg + 1].
    size_t seg = 0;
    const auto slopeOf = [&](size_t at) {
        return static_cast<double>(gainAt(corner[at + 1]) - gainAt(corner[at])) /
               (corner[at + 1] - corner[at]);
    };
    double slope = slopeOf(0);
    int32_t gain = limit_;
    for (size_t i = 0; i < n; ++i) {
        const auto k = static_cast<int32_t>(i);
        if (corner[seg + 1] < k) slope = slopeOf(++seg);  // past a corner: the next line
        const double line = gainAt(corner[seg]) + slope * (k - corner[seg]);
        const int32_t hull = std::max(0, static_cast<int32_t>(line) - 1);
        gain = std::min({gain + release, hull, kUnity});
        const int64_t v = (int64_t{sum[i]} * gain) >> 16;
        out[i] = static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
    }
    limit_ = gain;
}

bool ChannelMixer::IsPlaying(int channel) const {
    const Channel* c = At(channel);
    return c && c->Sounding();
}

bool ChannelMixer::IsPaused(int channel) const {
    const Channel* c = At(channel);
    return c && c->Sounding() && c->paused;
}

int ChannelMixer::PlayingChannels() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const Channel& c) { return c.Sounding(); }));
}

int ChannelMixer::PausedChannels() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) {
        return c.Sounding() && c.paused;
    }));
}

bool ChannelMixer::IsFree(int channel) const {
    const Channel* c = At(channel);
    return c && !c->busy;
}

int ChannelMixer::FreeChannel() const {
    for (int i = 0; i < kChannels; ++i)
        if (!channels_[static_cast<size_t>(i)].busy) return i;
    return -1;
}

float ChannelMixer::Gain(int channel) const {
    const Channel* c = At(channel);
    return c ? static_cast<float>(c->target) / kUnity : 0.0f;
}

size_t ChannelMixer::Length(int channel) const {
    const Channel* c = At(channel);
    return c && c->Sounding() ? c->voice.Length() : 0;
}

}  // namespace velmora
