#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace velmora {

void AudioSystem::AddClip(AudioClip clip) {
    auto name = clip.name;
    clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
    ++revision_;
}

AudioClipPtr AudioSystem::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void AudioSystem::Unregister(AudioSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void AudioSystem::Advance(float realSeconds) {
    for (AudioSource* s : sources_) s->Advance(realSeconds);
}

}  // namespace velmora
