#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/SynthVoice.h"
#include "engine/backend/sdl/InBrowser.h"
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
    if (kInBrowser) return false;  // the page's audio context, started at the first touch or key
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
    if (!open_) return;
    // Returns once the callback has finished: the mixer can go.
    if (closing_.joinable())
        closing_.join();
    else
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::CloseSoon() {
    if (!open_ || closing_.joinable()) return;
    const uint32_t device = device_;
    device_ = 0;
    closing_ = std::thread([device] { SDL_CloseAudioDevice(device); });
}

// Mono 16-bit at 44.1 kHz, the voices' own form; SDL converts if the device wants another.
bool SdlAudio::OpenDevice(int samples) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(samples);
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
    bool ok = tryDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice(kDeviceSamples);
    if (!ok) {
        std::string why = tryDevice ? SDL_GetError() : "no sound card or sound server";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // No device: the dummy driver consumes the sound, so everything else behaves the same.
        // It sleeps a buffer's length between buffers, and closing the device waits for that
        // sleep, so its buffers are short: the game's exit does not wait on a silent device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice(kSilentDeviceSamples);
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
    table_.assign(kChannels, Channel{});
    return true;
}

void SdlAudio::Inspect(const std::function<void(const ChannelMixer&)>& look) const {
    Hold hold(device_);
    look(mixer_);
}

int SdlAudio::FreeChannel() const {
    Hold hold(device_);
    for (int i = 0; i < kChannels; ++i)
        if (!table_[static_cast<size_t>(i)].active && mixer_.IsFree(i)) return i;
    return -1;
}

float SdlAudio::GainOf(const AudioSource& s, float scale, const AudioMixer& groups) const {
    if (s.mute) return 0.0f;
    // Above 1 as the mixer group asks (the loud end of a volume control); the mixer caps it.
    return std::clamp(s.volume * scale * groups.GroupGain(s.outputGroup), 0.0f,
                      ChannelMixer::kMaxGain);
}

void SdlAudio::PlayOn(int ch, AudioSource& source, const AudioClipPtr& clip, bool oneShot,
                      float scale, const AudioMixer& groups) {
    if (ch < 0 || !clip) return;
    const SynthVoice voice(*clip, rate_, source.pitch);  // made here, copied in under the lock
    if (voice.Ended()) return;                           // a clip of no length: nothing to hear
    Channel& slot = table_[static_cast<size_t>(ch)];
    slot = {Ref<AudioSource>(&source), true, oneShot, scale};
    Hold hold(device_);
    mixer_.Play(ch, voice, !oneShot && source.loop, GainOf(source, scale, groups));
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
    if (!open_ || closing_.joinable()) {
        audio.commands().clear();
        return;
    }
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
                // Playing again while the last round still sounds: the old round fades out on
                // its channel while the new one starts on another, a hand-over and not a cut.
                if (ch >= 0) {
                    table_[static_cast<size_t>(ch)] = Channel{};
                    Hold hold(device_);
                    mixer_.Halt(ch);
                }
                const int free = FreeChannel();
                if (free >= 0) ch = free;  // all taken: the old channel is cut and reused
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
