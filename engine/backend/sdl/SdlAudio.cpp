#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace velmora {

namespace {
constexpr int kChannels = 32;

// Mono: every clip is, and SDL spreads it over the device's own channels.
bool OpenMixer() {
    return Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// No sound card and no sound server: trying the real drivers only fills the terminal with their
// complaints, so the dummy driver is taken at once.
bool PlainlyNoSound() {
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); d && *d) return false;
    if (Exists("/dev/snd") || std::getenv("PULSE_SERVER")) return false;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    return !(run && (Exists(std::string(run) + "/pulse/native") ||
                     Exists(std::string(run) + "/pipewire-0")));
}
}  // namespace

SdlAudio::~SdlAudio() {
    StopWorker();
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        for (auto& p : c.pitched)
            if (p->chunk) Mix_FreeChunk(p->chunk);  // the samples are ours; only the header goes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::StopWorker() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    stop_ = false;
}

bool SdlAudio::Open(std::string& note) {
    bool tryDevice = !PlainlyNoSound();
    bool ok = tryDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
    if (!ok) {
        std::string why = tryDevice ? SDL_GetError() : "no sound card or sound server";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // No device: the dummy driver consumes the sound, so everything else behaves the same.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
        silent_ = true;
        note = "no sound device (" + why + "): playing silently";
        if (!ok) {
            note = "sound is off: " + std::string(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    } else {
        note = std::string("sound on ") +
               (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
        silent_ =
            std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "") == "dummy";
    }
    open_ = true;
    makeAhead_ = !silent_;  // nobody hears a first play wait on the dummy driver
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kChannels);
    table_.assign(kChannels, Channel{});
    return true;
}

void SdlAudio::FreeChunks(Clip& c) {
    for (auto& p : c.pitched) {
        if (!p->chunk) continue;
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == p->chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(p->chunk);
    }
    c.pitched.clear();
}

SdlAudio::Clip& SdlAudio::Synthesized(const AudioClip& clip) {
    Clip& c = clips_[clip.name];
    if (c.made && c.length == clip.length && c.recipe == clip.recipe) return c;
    FreeChunks(c);  // a clip of that name with another recipe: its sound is no longer this one
    Synthesize(clip, rate_, c.mono);
    c.length = clip.length;
    c.recipe = clip.recipe;
    c.made = true;
    return c;
}

void SdlAudio::CollectLibrary(Scene& scene) {
    std::vector<Made> made;
    {
        std::lock_guard<std::mutex> hold(lock_);
        made.swap(made_);
    }
    for (Made& m : made) {
        Clip& c = clips_[m.name];
        if (c.made) continue;  // played, and so made, before the worker came to it
        c.mono = std::move(m.mono);
        c.length = m.clip->length;
        c.recipe = m.clip->recipe;
        c.made = true;
    }
    const AudioSystem& audio = scene.audio();
    if (audio.revision() == seenClips_ || !makeAhead_ || working_) return;
    seenClips_ = audio.revision();
    std::vector<AudioClipPtr> todo;
    for (const auto& [name, clip] : audio.clips()) {
        auto it = clips_.find(clip->name);
        if (it == clips_.end() || !it->second.made || !(it->second.recipe == clip->recipe) ||
            it->second.length != clip->length)
            todo.push_back(clip);
    }
    if (todo.empty()) return;
    if (worker_.joinable()) worker_.join();
    working_ = true;
    const int rate = rate_;
    worker_ = std::thread([this, todo = std::move(todo), rate] {
        for (const AudioClipPtr& clip : todo) {
            if (stop_) break;
            Made m{clip->name, clip, {}};
            Synthesize(*clip, rate, m.mono);
            std::lock_guard<std::mutex> hold(lock_);
            made_.push_back(std::move(m));
        }
        working_ = false;
    });
}

void SdlAudio::WaitForLibrary() {
    if (worker_.joinable()) worker_.join();
}

size_t SdlAudio::synthesizedClips() const {
    size_t n = 0;
    for (const auto& [name, c] : clips_)
        if (c.made) ++n;
    std::lock_guard<std::mutex> hold(lock_);
    for (const Made& m : made_) {
        auto it = clips_.find(m.name);
        if (it == clips_.end() || !it->second.made) ++n;
    }
    return n;
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClipPtr& clip, float pitch) {
    if (!open_ || !clip) return nullptr;
    Clip& c = Synthesized(*clip);
    int key = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100));
    for (auto& p : c.pitched)
        if (p->pitchKey == key) return p->chunk;
    auto p = std::make_unique<Pitched>();
    p->pitchKey = key;
    const std::vector<int16_t>* mono = &c.mono;
    if (key != 100) {
        Resample(c.mono, static_cast<float>(key) / 100.0f, scratch_);
        mono = &scratch_;
    }
    const size_t ch = static_cast<size_t>(std::max(1, channels_));
    const int16_t* data = c.mono.data();
    size_t count = c.mono.size();
    if (ch != 1 || key != 100) {  // the clip's own samples serve its own pitch on a mono device
        p->samples.resize(mono->size() * ch);
        for (size_t i = 0; i < mono->size(); ++i)
            for (size_t k = 0; k < ch; ++k) p->samples[i * ch + k] = (*mono)[i];
        data = p->samples.data();
        count = p->samples.size();
    }
    if (count > 0)
        p->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data)),
                                     static_cast<Uint32>(count * sizeof(int16_t)));
    c.pitched.push_back(std::move(p));
    return c.pitched.back()->chunk;
}

int SdlAudio::FreeChannel() const {
    for (int i = 0; i < kChannels; ++i)
        if (!table_[static_cast<size_t>(i)].active && !Mix_Playing(i)) return i;
    return -1;
}

void SdlAudio::PlayOn(int ch, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                      float scale) {
    Mix_Chunk* chunk = ChunkFor(clip, source.pitch);
    if (!chunk || ch < 0) return;
    Channel& slot = table_[static_cast<size_t>(ch)];
    slot = {Ref<AudioSource>(&source), true, oneShot, scale};
    Mix_Volume(ch, 0);  // the volume is set by the sync that follows, before any sample is heard
    Mix_PlayChannel(ch, chunk, (!oneShot && source.loop) ? -1 : 0);
}

void SdlAudio::ForOwner(const AudioSource* source, bool includeOneShots, void (*fn)(int)) {
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = table_[static_cast<size_t>(i)];
        if (c.active && c.owner.Get() == source && (includeOneShots || !c.oneShot)) fn(i);
    }
}

void SdlAudio::Update(Scene& scene) {
    AudioSystem& audio = scene.audio();
    if (!open_) {
        audio.commands().clear();
        return;
    }
    CollectLibrary(scene);
    for (const AudioCommand& cmd : audio.commands()) {
        AudioSource* s = cmd.source.Get();
        if (!s) continue;
        switch (cmd.kind) {
            case AudioCommand::Kind::Play: {
                int ch = -1;
                for (int i = 0; i < kChannels && ch < 0; ++i) {
                    Channel& c = table_[static_cast<size_t>(i)];
                    if (c.active && !c.oneShot && c.owner.Get() == s) ch = i;
                }
                if (ch >= 0)
                    Mix_HaltChannel(ch);
                else
                    ch = FreeChannel();
                if (ch >= 0) table_[static_cast<size_t>(ch)].active = false;
                if (cmd.clip) PlayOn(ch, *s, cmd.clip, false, 1);
                break;
            }
            case AudioCommand::Kind::PlayOneShot:
                PlayOn(FreeChannel(), *s, cmd.clip, true, cmd.volumeScale);
                break;
            case AudioCommand::Kind::Pause:
                ForOwner(s, true, [](int ch) { Mix_Pause(ch); });
                break;
            case AudioCommand::Kind::UnPause:
                ForOwner(s, true, [](int ch) { Mix_Resume(ch); });
                break;
            case AudioCommand::Kind::Stop:
                ForOwner(s, true, [](int ch) { Mix_HaltChannel(ch); });
                break;
        }
    }
    audio.commands().clear();
    SyncVolumes(scene);
}

void SdlAudio::SyncVolumes(Scene& scene) {
    const AudioMixer& mixer = scene.audio().mixer;
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = table_[static_cast<size_t>(i)];
        if (!c.active) continue;
        AudioSource* s = c.owner.Get();
        if (!Mix_Playing(i) || !s) {
            if (Mix_Playing(i)) Mix_HaltChannel(i);  // its source is gone
            c = Channel{};
            continue;
        }
        float v = s->mute ? 0.0f : s->volume * c.volumeScale * mixer.GroupGain(s->outputGroup);
        Mix_Volume(i, static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)));
    }
}

}  // namespace velmora
