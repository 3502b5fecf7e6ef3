#pragma once
// AudioSource: plays one clip at a time (and one-shots over it) at its volume and pitch, into a
// mixer group. Playback position is kept here on real time, so isPlaying() means the same on every
// backend.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace velmora {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    std::string outputGroup = "SFX";

    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float playbackTime() const { return position_; }

    void Awake() override;
    void OnDestroy() override;
    // Advances playback by real seconds; the audio system calls it each frame.
    void Advance(float realSeconds);

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
};

}  // namespace velmora
