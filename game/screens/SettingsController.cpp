#include "game/screens/SettingsController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/screens/AudioManager.h"
#include "game/session/GameModes.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

// The marker takes the place of its anchor; both sit in the same row of the window.
void MoveTo(const Ref<GameObject>& marker, const Ref<GameObject>& anchor) {
    if (!marker || !anchor) return;
    auto* m = marker->GetComponent<RectTransform>();
    auto* a = anchor->GetComponent<RectTransform>();
    if (m && a) m->SetAnchoredPosition(a->anchoredPosition());
}

void SetText(const Ref<Text>& label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

SettingsController::SettingsController() {
    Handle("KillUpgradesWindow", [this] { KillUpgradesWindow(); });
}

void SettingsController::Start() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    if (!settingsAnim) settingsAnim = GetComponent<Animator>();
    // The record is not read back from the file here: the session holds it already, saved after
    // every change, and while saves are failing it holds progress the file does not have yet.
    if (sesMan && sesMan->gameMode == GameMode::NotSet) sesMan->gameMode = GameMode::Regular;
    MatchSliderToData();
    CheckExtremeUnlock();
    started_ = true;
}

void SettingsController::OnOpen() {
    // The first showing is set up by Start; later ones only show the current values.
    if (started_) MatchSliderToData();
}

void SettingsController::MatchSliderToData() {
    if (!sesMan) return;
    // The values as stored: moving a slider here would write them back through the mixer.
    if (musicSlider) musicSlider->SetValueWithoutNotify(sesMan->backgroundMusicVolume);
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(sesMan->sfxVolume);
    ShowGameMode(sesMan->gameMode != GameMode::Regular);
    ShowControlMode(sesMan->controlMode != ControlMode::Swipe);
}

void SettingsController::CheckExtremeUnlock() {
    const bool unlocked = sesMan && sesMan->gameMultiplier >= kExtremeLevel;
    if (gameModeButton) gameModeButton->interactable = unlocked;
    if (gameModeBackground) gameModeBackground->color = Color(1, 1, 1, unlocked ? 1.0f : 0.5f);
    if (extremeInfo) extremeInfo->SetActive(!unlocked);
}

void SettingsController::ShowGameMode(bool extreme) {
    if (!sesMan) return;
    MoveTo(gameModeIndicator, extreme ? gameModeExtremePosition : gameModeRegularPosition);
    SetText(gameModeText, extreme ? "EXTREME" : "REGULAR");
    sesMan->gameMode = extreme ? GameMode::Extreme : GameMode::Regular;
}

void SettingsController::ShowControlMode(bool tap) {
    if (!sesMan) return;
    MoveTo(controlModeIndicator, tap ? controlModeExtremePosition : controlModeRegularPosition);
    SetText(controlModeText, tap ? "TAP" : "SWIPE");
    sesMan->controlMode = tap ? ControlMode::Tap : ControlMode::Swipe;
}

void SettingsController::GameModeClicked() {
    if (!sesMan) return;
    ShowGameMode(sesMan->gameMode == GameMode::Regular);
    PlayClick();
}

void SettingsController::ControlModeClicked() {
    if (!sesMan) return;
    ShowControlMode(sesMan->controlMode != ControlMode::Tap);
    PlayClick();
}

void SettingsController::MusicVolumeChanged() {
    if (!sesMan || !musicSlider) return;
    sesMan->backgroundMusicVolume = musicSlider->value();
    if (audioManager && audioManager->mixer)
        audioManager->mixer->SetFloat("musicVol",
                                      AudioManager::VolumeToDecibels(musicSlider->value()));
}

void SettingsController::SfxVolumeChanged() {
    if (!sesMan || !sfxSlider) return;
    sesMan->sfxVolume = sfxSlider->value();
    if (audioManager && audioManager->mixer)
        audioManager->mixer->SetFloat("sfxVol",
                                      AudioManager::VolumeToDecibels(sfxSlider->value()) + 2.0f);
}

void SettingsController::BackButtonOnClick() {
    // The window's one save: the modes and volumes changed in it reach the file here.
    if (sesMan) sesMan->SavePlayer();
    PlayClick();
    if (settingsAnim) settingsAnim->SetTrigger(triggers::Back);
    Invoke("KillUpgradesWindow", 0.3f);
}

void SettingsController::KillUpgradesWindow() {
    Close();
}

void SettingsController::PlayClick() {
    if (audioManager && audioManager->buttonClick) audioManager->buttonClick->Play();
}

}  // namespace velmora
