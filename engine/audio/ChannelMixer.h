#pragma once
// ChannelMixer: the sound device's mixing desk. A fixed set of channels, each playing one voice (a
// clip made from its recipe as it plays, once or round and round) at its own gain; Mix sums what
// plays into the device's buffer. A sum too loud for 16 bits (several sounds starting together) is not clipped:
// the whole mix is turned down just enough for that moment and comes back up over a fifth of a
// second, which is heard as a brief dip instead of a crackle. It neither allocates nor locks, so it
// can run on the sound device's own thread; whoever drives it from another thread holds the
// device's lock around every call. Each channel holds its own copy of its voice, so nothing it
// plays belongs to anyone else.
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
    // After a loud moment the mix comes back from silence to full level over this many samples
    // at the most (0.19 s at 44.1 kHz).
    static constexpr int kLimiterReleaseSamples = 8192;

    // Starts `voice` on `channel` from where it stands (a new voice: its first sample), replacing
    // whatever played there, at `gain` from the start (0 silent, 1 the clip's own level). False,
    // and nothing plays, for a channel out of range or a voice without samples.
    bool Play(int channel, const SynthVoice& voice, bool loop, float gain);
    // A new gain, reached by a short glide.
    void SetGain(int channel, float gain);
    // Pausing keeps the channel's place in its sound; a paused channel still counts as playing.
    void Pause(int channel);
    void Resume(int channel);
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
    // The first channel not playing, or -1 when all are taken.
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
        int32_t gain = 0;    // now
        int32_t target = 0;  // where the glide goes
    };
    static int32_t ToFixed(float gain);
    static void AddInto(Channel& c, int32_t* sum, size_t frames);
    // Turns the block down if it would not fit in 16 bits, and writes it out.
    void Limit(const int32_t* sum, size_t n, int16_t* out);
    Channel* At(int channel);
    const Channel* At(int channel) const;

    std::array<Channel, kChannels> channels_{};
    uint64_t mixed_ = 0;
    int32_t limit_ = kUnity;  // the limiter's gain on the whole mix
};

}  // namespace velmora
