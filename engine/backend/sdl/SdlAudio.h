#pragma once
// SdlAudio: the game's sound through SDL_mixer. A clip is synthesised from its recipe the first
// time it plays; with a real device listening, the rest of the library is made on a worker
// thread after the first frame, so no first play waits for it. Without a sound device SDL's
// dummy driver takes the sound, nothing is heard, and only what plays is made. Clips are kept
// by name and recipe, so a reloaded screen, whose library is the same, finds them made. Each
// pitch a clip is played at is a resampled copy, made once. Every frame the scene's playback
// commands are carried out and the playing channels follow their sources' volume (fades) times
// the mixer group's gain. The device is opened in mono, the clips' own form, so a clip at its
// own pitch is played straight from its samples.
#include <SDL_mixer.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

    // The chunk of a clip at a pitch (rounded to hundredths), made now if need be; null when
    // sound is off.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    // Clips synthesised so far.
    size_t synthesizedClips() const;
    // Waits until the worker has made the library (nothing when it has no work).
    void WaitForLibrary();
    // Whether the library is made ahead on the worker: on with a device, off on the dummy driver.
    void MakeLibraryAhead(bool on) { makeAhead_ = on; }
    int sampleRate() const { return rate_; }
    int outputChannels() const { return channels_; }

  private:
    struct Pitched {
        int pitchKey;
        std::vector<int16_t> samples;  // in the device's channels; empty when the clip's own
        Mix_Chunk* chunk = nullptr;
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
    void FreeChunks(Clip& c);
    int FreeChannel() const;
    void PlayOn(int channel, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                float scale);
    void ForOwner(const AudioSource* source, bool includeOneShots, void (*fn)(int));
    void SyncVolumes(Scene& scene);

    bool open_ = false;
    bool silent_ = false;
    int rate_ = 44100;
    int channels_ = 1;
    bool makeAhead_ = false;
    uint64_t seenClips_ = ~0ull;  // the library's revision last handed to the worker
    std::unordered_map<std::string, Clip> clips_;
    std::vector<Channel> table_;
    std::vector<int16_t> scratch_;

    // The worker: it reads only its own list and hands back what it made under the lock.
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> working_{false};
    mutable std::mutex lock_;
    std::vector<Made> made_;
};

}  // namespace velmora
