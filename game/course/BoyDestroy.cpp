/*
 * Plays the cues of the opening: sounds, a swell of light with a burst of particles, the camera's
 * throw and the switch to endless play. The constructor registers each cue under a name, and the
 * repeating ones are started and stopped by those same names, so a renamed cue must change in
 * Handle, InvokeRepeating and CancelInvoke together. The light is shared: Update,
 * IncreaseIntensity and DecreaseIntensity all change main->intensity.
 */
#include "game/course/BoyDestroy.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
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
    Handle("LightRay", [this] { LightRay(); });
    Handle("StopLight", [this] { StopLight(); });
    Handle("StartEndless", [this] { StartEndless(); });
    Handle("FollowCamStart", [this] { FollowCamStart(); });
    Handle("ButtonSwitchCall", [this] { ButtonSwitchCall(); });
    Handle("IncreaseIntensity", [this] { IncreaseIntensity(); });
    Handle("DecreaseIntensity", [this] { DecreaseIntensity(); });
    Handle("CallReverseOffset", [this] { CallReverseOffset(); });
}

void BoyDestroy::Start() {
    audioManager = scene().Find<AudioManager>(true);
    gameManager = scene().Find<GameManager>(true);
    mainCamera = scene().FindWithTag("MainCamera");
    if (!camAnim && mainCamera) camAnim = mainCamera->GetComponent<Animator>();
}

// From 0.4 the light takes two seconds to reach 1. This also lifts it again should
// DecreaseIntensity leave it below 1.
void BoyDestroy::Update() {
    // The title fades in from dusk to full light.
    if (main && main->intensity < 1) main->intensity += 0.3f * time().deltaTime;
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

void BoyDestroy::LightRay() {
    if (main) Log::Info("Started at : {}", main->intensity);
    // Twenty steps a second, each adding increaseRate, with no upper limit of their own: they go
    // on until StopLight.
    InvokeRepeating("IncreaseIntensity", 0.1f, 0.05f);
}

void BoyDestroy::IncreaseIntensity() {
    if (!main) return;
    main->intensity += increaseRate;
    Log::Info("{}", main->intensity);
}

void BoyDestroy::StopLight() {
    // The rise has to stop before the fall starts, or both would work on the light at once.
    CancelInvoke("IncreaseIntensity");
    curPosition = transform()->position();
    Log::Info("({}, {}, {})", curPosition.x, curPosition.y, curPosition.z);
    if (boyParticles) {
        GameObject* burst =
            scene().Instantiate(*boyParticles, curPosition + offset, Quat::Euler(90, 0, 0));
        scene().Destroy(burst, 2);
    }
    InvokeRepeating("DecreaseIntensity", 0, 0.05f);
}

void BoyDestroy::DecreaseIntensity() {
    if (!main) {
        CancelInvoke("DecreaseIntensity");
        return;
    }
    // The step that finds the light low enough still takes its share.
    if (main->intensity <= 1.25f) CancelInvoke("DecreaseIntensity");
    // With a decreaseRate of 0.1, light at 1.3 falls to 1.2, and the next step cancels the repeat
    // and leaves 1.1.
    main->intensity -= decreaseRate;
    Log::Info("{}", main->intensity);
}

void BoyDestroy::StartEndless() {
    if (initialWafer) initialWafer->SetActive(false);
    if (continuousWafer) continuousWafer->SetActive(true);
    if (gameManager) gameManager->SetGameStartState(true);
}

void BoyDestroy::FollowCamStart() {
    if (camAnim) camAnim->SetTrigger("Throw");
    InvokeRepeating("CallReverseOffset", 0, 0.05f);
}

void BoyDestroy::CallReverseOffset() {
    if (!mainCamera) {
        CancelInvoke("CallReverseOffset");
        return;
    }
    // This only watches: nothing here moves the camera, and the repeat goes on until the camera
    // stands almost exactly at mainCamPos or is gone.
    if (Vec3::Distance(mainCamera->transform()->position(), mainCamPos) <= 0.00001f) {
        Log::Info("Optimal Point Reached");
        CancelInvoke("CallReverseOffset");
    }
}

void BoyDestroy::ButtonSwitchCall() {
    // The menu buttons come in; the first time after a launch the menu's prompt joins here.
    if (!gameManager) return;
    gameManager->ButtonSwitch(true);
    gameManager->DailyRewardOrFlag();
}

}  // namespace velmora
