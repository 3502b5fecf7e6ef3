#pragma once
// SdlAudio: the game's sound, mixed by our own ChannelMixer on the sound device's callback. Nothing
// is made ahead and no samples are kept: a clip that starts gets a voice that makes its sound from
// the recipe while it plays, at the source's pitch, so neither the library nor a pitch costs memory
// or time before it is heard. Without a sound device SDL's dummy driver takes the sound and nothing
// is heard. Every frame the scene's playback commands are carried out and the playing channels
// follow their sources' volume (fades) times the mixer group's gain. The device is opened in mono,
// the voices' own form; SDL converts for a device that wants another. The main thread changes the
// mixer only under the device's lock, a few field writes at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ChannelMixer.h"
#include "engine/core/Ref.h"

namespace velmora {

class Scene;

class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device (or the dummy driver). `note` tells which; false when sound is off entirely.
    bool Open(std::string& note);
    bool isOpen() const { return open_; }
    bool silent() const { return silent_; }

    // Carries out and clears the scene's audio commands, then syncs channel volumes.
    void Update(Scene& scene);
    // Starts closing the device on a thread of its own (the destructor waits for it): nothing is
    // played from here on.
    void CloseSoon();

    int sampleRate() const { return rate_; }
    // Lets `look` read the mixer while the device is held still.
    void Inspect(const std::function<void(const ChannelMixer&)>& look) const;

  private:
    struct Channel {
        Ref<AudioSource> owner;
        bool active = false;
        bool oneShot = false;
        float volumeScale = 1;
    };
    // Samples of a buffer: 23 ms on a real device; 5.8 ms on the silent one.
    static constexpr int kDeviceSamples = 1024, kSilentDeviceSamples = 256;
    bool OpenDevice(int samples);
    int FreeChannel() const;
    void PlayOn(int channel, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                float scale, const AudioMixer& groups);
    // Calls `fn` on the mixer for each channel of `source`, one-shots included, under the lock.
    void ForOwner(const AudioSource* source, void (ChannelMixer::*fn)(int));
    void SyncVolumes(Scene& scene);
    float GainOf(const AudioSource& s, float scale, const AudioMixer& groups) const;

    // Holds the device's callback off for the life of the object, so the mixer can be changed.
    class Hold {
      public:
        explicit Hold(uint32_t device);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        uint32_t device_;
    };

    bool open_ = false;
    bool silent_ = false;
    int rate_ = 44100;
    uint32_t device_ = 0;         // SDL's device id; 0 while closed
    std::thread closing_;         // closes the device, after CloseSoon
    std::vector<Channel> table_;  // who each of the mixer's channels plays for
    ChannelMixer mixer_;          // read by the device's thread: change it only under a Hold
};

}  // namespace velmora
