#pragma once
// SettingsController: the settings window: the music and effects volumes, the game mode
// (REGULAR, or EXTREME from level 15 on) and the control mode (TAP or SWIPE). A slider acts on
// the mixer as it moves; the modes act on the session at once; all of it reaches the save file
// when the window is left, by its back button or the Back key. It opens from the menu and from
// the pause window.
#include "engine/core/Ref.h"
#include "game/flow/Window.h"

namespace velmora {

class Animator;
class AudioManager;
class Button;
class GameObject;
class Image;
class SessionManager;
class Slider;
class Text;

class SettingsController : public Window {
  public:
    SettingsController();

    // The player's level from which EXTREME may be chosen.
    static constexpr int32_t kExtremeLevel = 15;
    // The sliders' lowest value: the mixer's decibels are a logarithm of it, so it stays above
    // 0 (−60 dB for music, hardly heard, and never the logarithm of nothing).
    static constexpr float kMinimumVolume = 0.001f;

    SessionManager* sesMan = nullptr;
    Ref<Slider> musicSlider, sfxSlider;
    Ref<Text> gameModeText, controlModeText;
    Ref<GameObject> gameModeIndicator, gameModeExtremePosition, gameModeRegularPosition;
    Ref<GameObject> extremeInfo;
    Ref<GameObject> controlModeIndicator, controlModeExtremePosition, controlModeRegularPosition;
    AudioManager* audioManager = nullptr;
    Animator* settingsAnim = nullptr;
    Ref<Button> gameModeButton;
    Ref<Image> gameModeBackground;

    void MusicVolumeChanged();
    void SfxVolumeChanged();
    void GameModeClicked();
    void ControlModeClicked();
    void BackButtonOnClick();
    void MatchSliderToData();
    void CheckExtremeUnlock();
    void KillUpgradesWindow();

    void Back() override { BackButtonOnClick(); }
    void Start() override;

  protected:
    void OnOpen() override;

  private:
    void ShowGameMode(bool extreme);
    void ShowControlMode(bool tap);
    void PlayClick();
    bool started_ = false;
};

}  // namespace velmora
