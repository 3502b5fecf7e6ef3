#include "game/course/BoyDestroy.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"

namespace velmora {

namespace {
void Play(AudioSource* s) {
    if (s) s->Play();
}
}  // namespace

BoyDestroy::BoyDestroy() {
    Handle("PlayCrunchSound", [this] { PlayCrunchSound(); });
    Handle("PlayHeavenSound", [this] { PlayHeavenSound(); });
    Handle("PlayThrowSound", [this] { PlayThrowSound(); });
    Handle("StartEndless", [this] { StartEndless(); });
    Handle("FollowCamStart", [this] { FollowCamStart(); });
    Handle("ButtonSwitchCall", [this] { ButtonSwitchCall(); });
}

void BoyDestroy::Start() {
    audioManager = scene().Find<AudioManager>(true);
    gameManager = scene().Find<GameManager>(true);
    if (!mainCamera) mainCamera = scene().FindWithTag("MainCamera");
    if (!camAnim && mainCamera) camAnim = mainCamera->GetComponent<Animator>();
}

void BoyDestroy::PlayCrunchSound() {
    if (audioManager) Play(audioManager->chewing);
}

void BoyDestroy::PlayHeavenSound() {
    if (audioManager) Play(audioManager->heavenly);
}

void BoyDestroy::PlayThrowSound() {
    if (audioManager) Play(audioManager->waferThrow);
}

void BoyDestroy::StartEndless() {
    if (initialWafer) initialWafer->SetActive(false);
    if (continuousWafer) continuousWafer->SetActive(true);
    if (gameManager) gameManager->SetGameStartState(true);
}

void BoyDestroy::FollowCamStart() {
    if (camAnim) camAnim->SetTrigger("Throw");
}

void BoyDestroy::ButtonSwitchCall() {
    if (gameManager) gameManager->ButtonSwitch(true);
}

}  // namespace velmora
