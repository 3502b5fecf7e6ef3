#pragma once
// AudioSystem: the clip library, the mixer, and the stream of playback commands that a backend
// turns into sound (the headless backend records them for tests).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

namespace velmora {

class AudioSource;

struct AudioCommand {
    enum class Kind { Play, PlayOneShot, Pause, UnPause, Stop } kind;
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float volumeScale = 1;
};

class AudioSystem {
  public:
    AudioSystem() { commands_.reserve(64); }
    AudioMixer mixer;

    void AddClip(AudioClip clip);
    AudioClipPtr GetClip(const std::string& name) const;
    const std::unordered_map<std::string, AudioClipPtr>& clips() const { return clips_; }
    // Counts the clips added, so a backend can tell the library has changed.
    uint64_t revision() const { return revision_; }

    void Register(AudioSource* s) { sources_.push_back(s); }
    void Unregister(AudioSource* s);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // Queues a command for the backend. A sound started again on the same source, with the same
    // clip, in the same frame as the last command of that source is the very same sound (two
    // voices in step are only one voice 6 dB louder), so it is folded into that one: false then.
    // A play of the source's clip wins over a one-shot of it, and the louder one-shot is kept.
    bool Push(AudioCommand c);
    // Commands since the last call, for the backend.
    std::vector<AudioCommand>& commands() { return commands_; }
    // Every command ever issued, in words ("Play music Title"), when recording is on.
    bool record = false;
    std::vector<std::string> log;

    void Advance(float realSeconds);

  private:
    std::unordered_map<std::string, AudioClipPtr> clips_;
    uint64_t revision_ = 0;
    std::vector<AudioSource*> sources_;
    std::vector<AudioCommand> commands_;
};

}  // namespace velmora
