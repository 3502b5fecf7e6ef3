#pragma once
// SdlAudio: the game's sound through SDL_mixer. Clips are synthesised from their recipes when the
// scene first presents them; each pitch a clip is played at is a resampled copy, made once. Every
// frame the scene's playback commands are carried out and the playing channels follow their
// sources' volume (fades) times the mixer group's gain. Without a sound device SDL's dummy driver
// takes the sound and the game runs silently.
#include <SDL_mixer.h>

#include <memory>
#include <string>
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

    // The chunk of a clip at a pitch (rounded to hundredths); null when sound is off.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    size_t synthesizedClips() const { return clips_.size(); }
    int sampleRate() const { return rate_; }
    int outputChannels() const { return channels_; }

  private:
    struct Pitched {
        int pitchKey;
        std::vector<int16_t> samples;  // interleaved for the device
        Mix_Chunk* chunk = nullptr;
    };
    struct Clip {
        AudioClipPtr keep;  // holds the clip so its address is never reused while cached
        std::vector<int16_t> mono;
        std::vector<std::unique_ptr<Pitched>> pitched;
    };
    struct Channel {
        Ref<AudioSource> owner;
        bool active = false;
        bool oneShot = false;
        float volumeScale = 1;
    };
    Clip& Synthesized(const AudioClipPtr& clip);
    int FreeChannel() const;
    void PlayOn(int channel, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                float scale);
    void ForOwner(const AudioSource* source, bool includeOneShots, void (*fn)(int));
    void SyncVolumes(Scene& scene);

    bool open_ = false;
    bool silent_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    size_t seenClips_ = static_cast<size_t>(-1);
    std::unordered_map<const AudioClip*, Clip> clips_;
    std::vector<Channel> table_;
    std::vector<int16_t> scratch_;
};

}  // namespace velmora
