#pragma once
// ChannelMixer: the sound device's mixing desk. A fixed set of channels, each playing one voice (a
// clip made from its recipe as it plays, once or round and round) at its own gain; Mix sums what
// plays into the device's buffer. Nothing is ever cut off mid-wave: halting, pausing and resuming
// a channel fade it over a few milliseconds, so a stop is heard as the sound ending, not as a
// click. A sum too loud for 16 bits (several sounds starting together) is not clipped: the whole
// mix slides down, over the samples before the loud moment, just enough for it, and comes back up
// over a fifth of a second, which is heard as a brief dip instead of a crackle or a click. It
// neither allocates nor locks, so it can run on the sound device's own thread; whoever drives it
// from another thread holds the device's lock around every call. Each channel holds its own copy
// of its voice, so nothing it plays belongs to anyone else.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/SynthVoice.h"

namespace velmora {

class ChannelMixer {
  public:
    static constexpr int kChannels = 32;
    // A change of gain glides to its new value over this many samples (about 3 ms at 44.1 kHz),
    // so a fade step or a mute is not heard as a click.
    static constexpr int kGainGlideSamples = 128;
    // A halt, pause or resume fades the channel out or in over this many samples (5.8 ms at
    // 44.1 kHz): short enough to sound immediate, long enough that no sample steps further than
    // the sound's own wave does.
    static constexpr int kFadeSamples = 256;
    // The loudest gain a channel takes: four times (+12 dB) the clip's own level. Gains above 1
    // let the whole of a volume control be heard; what would not fit in 16 bits is caught by the
    // mix's limiter instead of being clipped.
    static constexpr float kMaxGain = 4.0f;
    // After a loud moment the mix comes back from silence to full level over this many samples
    // at the most (0.19 s at 44.1 kHz).
    static constexpr int kLimiterReleaseSamples = 8192;

    // Starts `voice` on `channel` from where it stands (a new voice: its first sample), replacing
    // whatever played there, at `gain` from the start (0 silent, 1 the clip's own level, at most
    // kMaxGain). False, and nothing plays, for a channel out of range or a voice without samples.
    // To start a sound over while it still sounds, halt its channel and play on a free one: the
    // old sound fades as the new one begins.
    bool Play(int channel, const SynthVoice& voice, bool loop, float gain);
    // A new gain, reached by a short glide.
    void SetGain(int channel, float gain);
    // Pausing fades the channel out and keeps its place in its sound, where resuming fades it in
    // again; a paused channel still counts as playing.
    void Pause(int channel);
    void Resume(int channel);
    // Fades the channel out and then frees it. It stops counting as playing at once, but is not
    // handed out again until its fade is over.
    void Halt(int channel);
    void HaltAll();

    // Fills `out` with the next `frames` samples of the sum of the playing channels. A one-shot
    // that ends within the buffer frees its channel there; the rest of the buffer is silence.
    // A sum within the 16-bit range comes out exactly.
    void Mix(int16_t* out, size_t frames);

    // Playing: holds a sound, paused or not. A one-shot stops playing after its last sample.
    bool IsPlaying(int channel) const;
    bool IsPaused(int channel) const;
    int PlayingChannels() const;
    int PausedChannels() const;
    // Free: neither playing nor fading out, so a new sound can take it.
    bool IsFree(int channel) const;
    // The first free channel, or -1 when all are taken.
    int FreeChannel() const;
    // The gain the channel is gliding to (what SetGain or Play last asked).
    float Gain(int channel) const;
    // Samples in one round of what the channel plays (its clip at its pitch); 0 when free.
    size_t Length(int channel) const;
    // Samples handed to the device so far: how far its clock has gone.
    uint64_t MixedFrames() const { return mixed_; }

  private:
    // Gains are 16.16 fixed point: a sample times the gain, shifted down 16, stays exact at 1.
    static constexpr int32_t kUnity = 1 << 16;
    struct Channel {
        bool busy = false;  // false: the channel is free
        SynthVoice voice;
        bool loop = false;
        bool paused = false;
        bool halting = false;    // fading out, to be freed when silent
        int32_t gain = 0;        // now
        int32_t target = 0;      // where the glide goes
        int32_t level = kUnity;  // the fade: kUnity sounding, 0 silent (paused or halted)
        bool Sounding() const { return busy && !halting; }
        bool FadingOut() const { return paused || halting; }
    };
    static constexpr int32_t kFadeStep = kUnity / kFadeSamples;
    static int32_t ToFixed(float gain);
    static void AddInto(Channel& c, int32_t* sum, size_t frames);
    // Writes the block out, its gain sliding down ahead of any sample that would not fit in 16
    // bits (never a jump), and back up at the release's pace.
    void Limit(const int32_t* sum, size_t n, int16_t* out);
    Channel* At(int channel);
    const Channel* At(int channel) const;

    std::array<Channel, kChannels> channels_{};
    uint64_t mixed_ = 0;
    int32_t limit_ = kUnity;  // the limiter's gain on the whole mix
};

}  // namespace velmora
