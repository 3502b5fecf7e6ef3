/*
 * Playback calls on a source update its own state and queue a command for the backend, with a line
 * in the log when recording is on. Advance then carries the position forward and decides when a
 * clip has ended, without queuing a command for it. One-shots leave the source's state alone, so
 * they don't count in isPlaying().
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace velmora {

namespace {
void Record(AudioSystem& audio, const char* verb, const AudioSource& s, const AudioClipPtr& clip) {
    if (!audio.record) return;
    audio.log.push_back(std::string(verb) + " " + s.name() + " " + (clip ? clip->name : "-"));
}
}  // namespace

void AudioSource::Awake() {
    audio().Register(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    audio().Unregister(this);
}

void AudioSource::Play() {
    playing_ = clip != nullptr;
    paused_ = false;
    position_ = 0;
    // A start folded into an earlier command is not logged, though the position has still gone
    // back to 0.
    if (audio().Push({AudioCommand::Kind::Play, Ref<AudioSource>(this), clip}))
        Record(audio(), "Play", *this, clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (audio().Push(
            {AudioCommand::Kind::PlayOneShot, Ref<AudioSource>(this), oneShot, volumeScale}))
        Record(audio(), "PlayOneShot", *this, oneShot);
}

void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    audio().Push({AudioCommand::Kind::Pause, Ref<AudioSource>(this), clip});
    Record(audio(), "Pause", *this, clip);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    audio().Push({AudioCommand::Kind::UnPause, Ref<AudioSource>(this), clip});
    Record(audio(), "UnPause", *this, clip);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    audio().Push({AudioCommand::Kind::Stop, Ref<AudioSource>(this), clip});
    Record(audio(), "Stop", *this, clip);
}

void AudioSource::Advance(float realSeconds) {
    if (!playing_ || paused_ || !clip) return;
    // A pitch of zero or below holds the position still instead of running it backwards.
    position_ += realSeconds * (pitch > 0 ? pitch : 0);
    if (position_ >= clip->length) {
        // A loop keeps its overshoot: a 0.2 s clip reaching 0.25 s goes on from 0.05. One of
        // length 0 stops instead, as subtracting 0 would never finish.
        if (loop && clip->length > 0) {
            while (position_ >= clip->length) position_ -= clip->length;
        } else {
            playing_ = false;
            position_ = 0;
        }
    }
}

}  // namespace velmora
