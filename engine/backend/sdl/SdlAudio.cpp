#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace velmora {

namespace {
constexpr int kChannels = ChannelMixer::kChannels;

// The device's thread asks for the next buffer: the mixer fills it. SDL holds the device's lock
// around this call, which is what keeps the main thread's changes out of the middle of a mix.
void FeedDevice(void* mixer, Uint8* stream, int bytes) {
    static_cast<ChannelMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream),
                                           static_cast<size_t>(bytes) / sizeof(int16_t));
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

SdlAudio::Hold::Hold(uint32_t device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
}

SdlAudio::Hold::~Hold() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

SdlAudio::~SdlAudio() {
    StopWorker();
    if (!open_) return;
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished: the samples can go
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::StopWorker() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    stop_ = false;
}

// Mono 16-bit at 44.1 kHz, the clips' own form; SDL converts if the device wants another.
bool SdlAudio::OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = FeedDevice;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlAudio::Open(std::string& note) {
    bool tryDevice = !PlainlyNoSound();
    bool ok = tryDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice();
    if (!ok) {
        std::string why = tryDevice ? SDL_GetError() : "no sound card or sound server";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // No device: the dummy driver consumes the sound, so everything else behaves the same.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice();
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
    table_.assign(kChannels, Channel{});
    return true;
}

void SdlAudio::FreeSounds(Clip& c) {
    {
        Hold hold(device_);
        for (auto& p : c.pitched) mixer_.HaltAllOf(p->sound);
    }
    c.pitched.clear();
}

void SdlAudio::Inspect(const std::function<void(const ChannelMixer&)>& look) const {
    Hold hold(device_);
    look(mixer_);
}

SdlAudio::Clip& SdlAudio::Synthesized(const AudioClip& clip) {
    Clip& c = clips_[clip.name];
    if (c.made && c.length == clip.length && c.recipe == clip.recipe) return c;
    FreeSounds(c);  // a clip of that name with another recipe: its sound is no longer this one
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

std::span<const int16_t> SdlAudio::SoundFor(const AudioClipPtr& clip, float pitch) {
    if (!open_ || !clip) return {};
    Clip& c = Synthesized(*clip);
    int key = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100));
    for (auto& p : c.pitched)
        if (p->pitchKey == key) return p->sound;
    auto p = std::make_unique<Pitched>();
    p->pitchKey = key;
    if (key == 100) {
        p->sound = c.mono;  // the clip's own samples serve its own pitch
    } else {
        Resample(c.mono, static_cast<float>(key) / 100.0f, p->samples);
        p->sound = p->samples;
    }
    c.pitched.push_back(std::move(p));
    return c.pitched.back()->sound;
}

int SdlAudio::FreeChannel() const {
    Hold hold(device_);
    for (int i = 0; i < kChannels; ++i)
        if (!table_[static_cast<size_t>(i)].active && !mixer_.IsPlaying(i)) return i;
    return -1;
}

float SdlAudio::GainOf(const AudioSource& s, float scale, const AudioMixer& groups) const {
    return s.mute ? 0.0f : Clamp01(s.volume * scale * groups.GroupGain(s.outputGroup));
}

void SdlAudio::PlayOn(int ch, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                      float scale, const AudioMixer& groups) {
    if (ch < 0) return;
    std::span<const int16_t> sound = SoundFor(clip, source.pitch);  // may synthesise: no lock
    if (sound.empty()) return;
    Channel& slot = table_[static_cast<size_t>(ch)];
    slot = {Ref<AudioSource>(&source), true, oneShot, scale};
    Hold hold(device_);
    mixer_.Play(ch, sound, !oneShot && source.loop, GainOf(source, scale, groups));
}

void SdlAudio::ForOwner(const AudioSource* source, void (ChannelMixer::*fn)(int)) {
    Hold hold(device_);
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = table_[static_cast<size_t>(i)];
        if (c.active && c.owner.Get() == source) (mixer_.*fn)(i);
    }
}

void SdlAudio::Update(Scene& scene) {
    AudioSystem& audio = scene.audio();
    if (!open_) {
        audio.commands().clear();
        return;
    }
    CollectLibrary(scene);
    const AudioMixer& groups = audio.mixer;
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
                if (ch >= 0) {
                    Hold hold(device_);
                    mixer_.Halt(ch);
                } else {
                    ch = FreeChannel();
                }
                if (ch >= 0) table_[static_cast<size_t>(ch)].active = false;
                if (cmd.clip) PlayOn(ch, *s, cmd.clip, false, 1, groups);
                break;
            }
            case AudioCommand::Kind::PlayOneShot:
                PlayOn(FreeChannel(), *s, cmd.clip, true, cmd.volumeScale, groups);
                break;
            case AudioCommand::Kind::Pause:
                ForOwner(s, &ChannelMixer::Pause);
                break;
            case AudioCommand::Kind::UnPause:
                ForOwner(s, &ChannelMixer::Resume);
                break;
            case AudioCommand::Kind::Stop:
                ForOwner(s, &ChannelMixer::Halt);
                break;
        }
    }
    audio.commands().clear();
    SyncVolumes(scene);
}

void SdlAudio::SyncVolumes(Scene& scene) {
    const AudioMixer& groups = scene.audio().mixer;
    Hold hold(device_);
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = table_[static_cast<size_t>(i)];
        if (!c.active) continue;
        AudioSource* s = c.owner.Get();
        if (!mixer_.IsPlaying(i) || !s) {
            mixer_.Halt(i);  // ended, or its source is gone
            c = Channel{};
            continue;
        }
        mixer_.SetGain(i, GainOf(*s, c.volumeScale, groups));
    }
}

}  // namespace velmora
