/*
 * Queues the commands that sources issue, folding repeated starts together, and moves the
 * registered sources along in real time. Clips are shared and constant, so replacing one by name
 * leaves its present holders with the old one.
 */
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

bool AudioSystem::Push(AudioCommand c) {
    using Kind = AudioCommand::Kind;
    const auto starts = [](Kind k) { return k == Kind::Play || k == Kind::PlayOneShot; };
    if (starts(c.kind) && c.clip) {
        // Only the source's latest command decides: Play, Stop, Play of one clip stays three
        // commands, because the search from the back meets the Stop first.
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
            if (it->source.Get() != c.source.Get()) continue;
            if (!starts(it->kind) || it->clip != c.clip) break;  // stopped or changed since
            if (c.kind == Kind::Play) it->kind = Kind::Play;
            it->volumeScale = std::max(it->volumeScale, c.volumeScale);
            return false;
        }
    }
    commands_.push_back(std::move(c));
    return true;
}

void AudioSystem::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioSystem::Advance(float realSeconds) {
    // These are bare pointers, so a source must unregister before it is destroyed.
    for (AudioSource* s : sources_) s->Advance(realSeconds);
}

}  // namespace velmora
