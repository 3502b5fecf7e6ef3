// GameManager: the menu buttons of the title. Each opens the window another part of the game
// fills; the window stack draws it over the screen and gives it the Back key.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/AudioManager.h"
#include "game/services/GameServicesManager.h"

namespace velmora {

namespace {

void Click(AudioManager* audio) {
    if (audio && audio->buttonClick) audio->buttonClick->Play();
}

}  // namespace

void GameManager::UpgradesButtonClick() {
    Click(audioManager);
    Open(upgradesWindow);
}

void GameManager::SettingsButtonClick() {
    Click(audioManager);
    Open(settingsWindow);
}

void GameManager::QuestButtonClick() {
    Click(audioManager);
    Open(questsWindow);
}

void GameManager::WaferButtonClick() {
    Click(audioManager);
    Open(wafersWindow);
}

void GameManager::AboutsButtonClick() {
    Click(audioManager);
    Open(aboutsWindow);
}

void GameManager::StoreButtonClick() {
    Click(audioManager);
    Open(storeWindow);
}

void GameManager::StoreCloseOnClick() {
    Click(audioManager);
    StartRoutine(StoreButtonClose());
}

Routine GameManager::StoreButtonClose() {
    if (storeWindowAnim) storeWindowAnim->SetTrigger(triggers::Back);
    co_await WaitForSeconds{0.3f};
    Close(storeWindow);
}

void GameManager::SocialButtonClick() {
    Click(audioManager);
    auto* services = scene().Find<GameServicesManager>(true);
    if (services && services->ShowLeaderboardsUI()) return;
    // Not signed in: the note, and the refusal's sound.
    if (ChocoTimeController* c = ctc.Get())
        if (Window* note = c->notSignedInWindow.Get()) note->Open();
    if (audioManager && audioManager->deniedButton) audioManager->deniedButton->Play();
}

void GameManager::SocialRejectOkay() {
    if (ChocoTimeController* c = ctc.Get())
        if (Window* note = c->notSignedInWindow.Get()) note->Close();
    Click(audioManager);
}

}  // namespace velmora
