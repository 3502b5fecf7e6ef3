#include "game/screens/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/session/SessionManager.h"

namespace velmora {

const std::array<AudioManager::Slot, AudioManager::kSourceCount>& AudioManager::Slots() {
    static const std::array<Slot, kSourceCount> slots{{
        {"buttonClick", &AudioManager::buttonClick},
        {"buttonClick2", &AudioManager::buttonClick2},
        {"chewing", &AudioManager::chewing},
        {"crash", &AudioManager::crash},
        {"deniedButton", &AudioManager::deniedButton},
        {"earnWindow", &AudioManager::earnWindow},
        {"gameOver", &AudioManager::gameOver},
        {"gameplayMusic", &AudioManager::gameplayMusic},
        {"mainMenuMusic", &AudioManager::mainMenuMusic},
        {"powerupOn", &AudioManager::powerupOn},
        {"powerupOff", &AudioManager::powerupOff},
        {"purchase", &AudioManager::purchase},
        {"wappleCollected", &AudioManager::wappleCollected},
        {"wappleCollected2", &AudioManager::wappleCollected2},
        {"title", &AudioManager::title},
        {"master", &AudioManager::master},
        {"headstart", &AudioManager::headstart},
        {"superspeed", &AudioManager::superspeed},
        {"whip", &AudioManager::whip},
        {"heavenly", &AudioManager::heavenly},
        {"wheelSpin", &AudioManager::wheelSpin},
        {"questProgress", &AudioManager::questProgress},
        {"questComplete", &AudioManager::questComplete},
        {"waferThrow", &AudioManager::waferThrow},
        {"throwShort", &AudioManager::throwShort},
    }};
    return slots;
}

float AudioManager::VolumeToDecibels(float volume) {
    // Also catches NaN, which fails every comparison.
    if (!(volume > kQuietestVolume)) volume = kQuietestVolume;
    return 20.0f * std::log(volume);
}

void AudioManager::ApplyVolumes() {
    if (!mixer || !sesMan) return;
    mixer->SetFloat("musicVol", VolumeToDecibels(sesMan->backgroundMusicVolume));
    mixer->SetFloat("sfxVol", VolumeToDecibels(sesMan->sfxVolume) + 2.0f);
}

void AudioManager::Start() {
    if (!mixer) mixer = &audio().mixer;
    StartRoutine(StartUp());
}

void AudioManager::Update() {
    if (volumesApplied_) return;
    // Every component has started before the first frame's updates, so the SessionManager has
    // read the player's record, and the sounds of this frame reach the device only after it:
    // the clicks of the first moments come at the player's volumes, not at full level.
    volumesApplied_ = true;
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    ApplyVolumes();
}

Routine AudioManager::StartUp() {
    sesMan = scene().Find<SessionManager>(true);
    // By then SessionManager has loaded the player's record.
    co_await WaitForSeconds{0.1f};
    ApplyVolumes();
    if (mainMenuMusic) mainMenuMusic->Play();
}

}  // namespace velmora
