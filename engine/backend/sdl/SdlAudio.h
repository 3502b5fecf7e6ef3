#pragma once
// SdlAudio: the game's sound, mixed by our own ChannelMixer on the sound device's callback. A clip
// is synthesised from its recipe the first time it plays; with a real device listening, the rest of
// the library is made on a worker thread after the first frame, so no first play waits for it.
// Without a sound device SDL's dummy driver takes the sound, nothing is heard, and only what plays
// is made. Clips are kept by name and recipe, so a reloaded screen, whose library is the same,
// finds them made. Each pitch a clip is played at is a resampled copy, made once. Every frame the
// scene's playback commands are carried out and the playing channels follow their sources' volume
// (fades) times the mixer group's gain. The device is opened in mono, the clips' own form, so a
// clip at its own pitch is played straight from its samples; SDL converts for a device that wants
// another form. The main thread changes the mixer only under the device's lock, a few field writes
// at a time, and never frees samples a channel still plays.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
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

    // The samples of a clip at a pitch (rounded to hundredths), made now if need be; empty when
    // sound is off. They stay put until the clip's recipe changes or the sound is closed.
    std::span<const int16_t> SoundFor(const AudioClipPtr& clip, float pitch);
    // Clips synthesised so far.
    size_t synthesizedClips() const;
    // Waits until the worker has made the library (nothing when it has no work).
    void WaitForLibrary();
    // Whether the library is made ahead on the worker: on with a device, off on the dummy driver.
    void MakeLibraryAhead(bool on) { makeAhead_ = on; }
    int sampleRate() const { return rate_; }
    // Lets `look` read the mixer while the device is held still.
    void Inspect(const std::function<void(const ChannelMixer&)>& look) const;

  private:
    struct Pitched {
        int pitchKey;
        std::vector<int16_t> samples;    // the resampled copy; empty at the clip's own pitch
        std::span<const int16_t> sound;  // what a channel plays: `samples` or the clip's own
    };
    struct Clip {
        float length = 0;
        SynthRecipe recipe;
        bool made = false;
        std::vector<int16_t> mono;
        std::vector<std::unique_ptr<Pitched>> pitched;
    };
    struct Channel {
        Ref<AudioSource> owner;
        bool active = false;
        bool oneShot = false;
        float volumeScale = 1;
    };
    struct Made {
        std::string name;
        AudioClipPtr clip;
        std::vector<int16_t> mono;
    };
    Clip& Synthesized(const AudioClip& clip);
    // Takes what the worker has made; starts it on clips not made yet.
    void CollectLibrary(Scene& scene);
    void StopWorker();
    // Halts whatever plays the clip's sounds, then lets them go.
    void FreeSounds(Clip& c);
    bool OpenDevice();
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
    uint32_t device_ = 0;  // SDL's device id; 0 while closed
    bool makeAhead_ = false;
    uint64_t seenClips_ = ~0ull;  // the library's revision last handed to the worker
    std::unordered_map<std::string, Clip> clips_;
    std::vector<Channel> table_;
    ChannelMixer mixer_;  // read by the device's thread: change it only under a Hold

    // The worker: it reads only its own list and hands back what it made under the lock.
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> working_{false};
    mutable std::mutex lock_;
    std::vector<Made> made_;
};

}  // namespace velmora
