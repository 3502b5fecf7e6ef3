#pragma once
// AudioManager: the one holder of the game's sound. Every other component plays its sounds
// through these sources, by role. At start it applies the player's saved volumes to the mixer
// and starts the main-menu music.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class AudioMixer;
class AudioSource;
class SessionManager;

class AudioManager : public Component {
  public:
    AudioSource* buttonClick = nullptr;
    AudioSource* buttonClick2 = nullptr;
    AudioSource* chewing = nullptr;
    AudioSource* crash = nullptr;
    AudioSource* deniedButton = nullptr;
    AudioSource* earnWindow = nullptr;
    AudioSource* gameOver = nullptr;
    AudioSource* gameplayMusic = nullptr;
    AudioSource* mainMenuMusic = nullptr;
    AudioSource* powerupOn = nullptr;
    AudioSource* powerupOff = nullptr;
    AudioSource* purchase = nullptr;
    AudioSource* wappleCollected = nullptr;
    AudioSource* wappleCollected2 = nullptr;
    AudioSource* title = nullptr;
    AudioSource* master = nullptr;
    AudioSource* headstart = nullptr;
    AudioSource* superspeed = nullptr;
    AudioSource* whip = nullptr;
    AudioSource* heavenly = nullptr;
    AudioSource* wheelSpin = nullptr;
    AudioSource* questProgress = nullptr;
    AudioSource* questComplete = nullptr;
    AudioSource* waferThrow = nullptr;
    AudioSource* throwShort = nullptr;

    SessionManager* sesMan = nullptr;
    int32_t WappleAudioCode = 0;  // alternates the two wapple sounds
    AudioMixer* mixer = nullptr;

    static constexpr int kSourceCount = 25;
    // The sources in declaration order, with their field names, for the screen's set-up.
    struct Slot {
        const char* name;
        AudioSource* AudioManager::*source;
    };
    static const std::array<Slot, kSourceCount>& Slots();

    // Does nothing; kept for the controls that call it.
    void SetExposedParam() {}

    // Decibels for a volume slider value: 20 × ln(volume). A volume of 0 or below (which has
    // no logarithm) counts as the quietest level the mixer knows.
    static float VolumeToDecibels(float volume);
    static constexpr float kQuietestVolume = 0.0001f;  // −184 dB: silence

    // Writes "musicVol" and "sfxVol" from the session's volumes.
    void ApplyVolumes();

    void Start() override;
    // The first frame's: the saved volumes are in the mixer before the first sound is heard.
    void Update() override;

  private:
    Routine StartUp();
    bool volumesApplied_ = false;
};

}  // namespace velmora
