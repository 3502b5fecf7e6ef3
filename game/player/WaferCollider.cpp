/*
 * Decides what a touch with an obstacle costs the wafer and runs the timers that undo that cost.
 * OnTriggerEnter2D tries the shield first, then the top layer, then Defeat, and the first that
 * applies ends the hit. Two named repeating calls do the slow work: UndoShield ages the shield and
 * LightAdjustment brings the lost life back. The shield's state lives in SessionManager, the life
 * and the glow live here, and RestartGame drops the shield, restores the life and stops the
 * timers.
 */
#include "game/player/WaferCollider.h"

#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/player/WaferBehaviour.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {
// The quest checks below compare against some of these same spellings, so a renamed tag has to
// change there too.
constexpr std::array<std::string_view, 5> kObstacleTags{"O_Chip", "O_Cookie", "O_Donut", "O_Stick",
                                                        "O_Watermelon"};

// A sound that is not set is skipped, so the rest of the hit still runs.
void PlaySource(AudioSource* source) {
    if (source) source->Play();
}

void Fire(Animator* anim, const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}
}  // namespace

// Repeating calls are started and cancelled by name, so "UndoShield" and "LightAdjustment" must
// match the strings used below.
WaferCollider::WaferCollider() {
    Handle("UndoShield", [this] { UndoShield(); });
    Handle("LightAdjustment", [this] { LightAdjustment(); });
    Handle("RestartGame", [this] { RestartGame(); });
}

bool WaferCollider::IsObstacle(const GameObject& object) {
    for (auto tag : kObstacleTags)
        if (object.tag == tag) return true;
    return false;
}

// Without a GameManager the game counts as running, so the timers keep going.
bool WaferCollider::Paused() const {
    return gameManager && gameManager->IsGamePaused();
}

void WaferCollider::Start() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    if (GameObject* cam = scene().FindWithTag("MainCamera"))
        cameraAnim = cam->GetComponent<Animator>();
    waferAnim = gameObject()->GetComponentInParent<Animator>();
    waferBehaviour = gameObject()->GetComponentInParent<WaferBehaviour>();
    waferCollider = GetComponent<BoxCollider2D>();
    // LightAdjustment fades down to this value and RestartGame restores it, so it is read before
    // any glow changes the light.
    if (mainLight) startingIntensity = mainLight->intensity;
    timeElapsed = 0;
}

void WaferCollider::Update() {
    if (application().developerAids && input().GetKeyDown(Key::M)) ShieldOn(true);  // developer shortcut
    // After the glow the light climbs back to full daylight at 0.4 a second.
    if (isRecoveryDone && mainLight) {
        if (mainLight->intensity >= 1.0f)
            isRecoveryDone = false;
        else
            mainLight->intensity += 0.4f * time().deltaTime;
    }
}

// Takes at most one branch per hit and needs a non-null sesMan. With a reference time of 100 and
// an allowed difference of 5, a crash at 104 counts in the first branch, while one at 106 falls
// through to the other tests. The last branch only sets a flag and leaves crashCount alone.
void WaferCollider::CountCrash(const GameObject& obstacle) {
    const int32_t level = sesMan->gameMultiplier;
    const float now = static_cast<float>(time().time);
    if (QuestStatLevels::crashSoonAfterReference.Has(level) &&
        now - sesMan->referenceTime <= sesMan->allowedDifference) {
        sesMan->crashCount += 1;
    } else if (QuestStatLevels::anyCrash.Has(level) ||
               (QuestStatLevels::cookieCrash.Has(level) && obstacle.CompareTag("O_Cookie")) ||
               (QuestStatLevels::stickCrash.Has(level) && obstacle.CompareTag("O_Stick"))) {
        sesMan->crashCount += 1;
    } else if (QuestStatLevels::beforeFirstCrash.Has(level)) {
        sesMan->isCrashed = true;
    }
}

void WaferCollider::OnTriggerEnter2D(Collider2D& other) {
    const GameObject& obstacle = *other.gameObject();
    if (!IsObstacle(obstacle) || !sesMan || sesMan->superspeedState) return;
    if (audioManager) PlaySource(audioManager->crash);
    // Runs before ShieldOn(false) can move referenceTime, so the hit that breaks a shield is
    // measured against the earlier reference.
    CountCrash(obstacle);
    const int32_t level = sesMan->gameMultiplier;

    if (sesMan->shieldState) {
        // The shield takes the hit; the lives stay as they are.
        Fire(shieldAnim, "ShieldOff");
        Fire(cameraAnim, "Shake");
        if (waferBehaviour) {
            waferBehaviour->MoveToCenter();
            waferBehaviour->TemporaryInvisible();
        }
        // Also stops the UndoShield timer and zeroes its counter, so the next shield does not
        // inherit used-up seconds.
        ShieldOn(false);
        if (QuestStatLevels::shieldedCrash.Has(level) ||
            (QuestStatLevels::shieldedDonutCrash.Has(level) && obstacle.CompareTag("O_Donut")))
            sesMan->crashCount += 1;
        return;
    }
    // The life moves only between the whole values 2 and 1 here, so the exact float comparison
    // holds.
    if (waferLife == 2) {
        Log::Info("Collided");
        if (waferBehaviour) {
            waferBehaviour->MoveToCenter();
            waferBehaviour->TemporaryInvisible();
        }
        if (waferTop) waferTop->SetActive(false);
        Fire(cameraAnim, "Shake");
        isLightIncreasing = true;
        waferLife = 1;
        // The 0.1 s period must equal the step LightAdjustment adds to timeElapsed, or
        // recoveryTime would no longer be in seconds.
        InvokeRepeating("LightAdjustment", 0, 0.1f);
        return;
    }
    Defeat();
}

void WaferCollider::Defeat() {
    // With the collider off, no further obstacle can hit during the wait for the prompt;
    // RestartGame turns it on again.
    if (waferCollider) waferCollider->SetEnabled(false);
    CancelInvoke("LightAdjustment");
    Fire(waferAnim, "Defeat");
    Fire(cameraAnim, "Shake");
    // The course runs on for a second before the revive prompt opens.
    if (gameManager) gameManager->Invoke(timers::PromptRevive, 1.0f);
    waferLife = 2;  // ready for a revive
}

void WaferCollider::LightAdjustment() {
    if (Paused()) return;
    // The lost life waits for its time of unpaused play before it grows back.
    if (timeElapsed < recoveryTime) {
        timeElapsed += 0.1f;
        return;
    }
    if (!mainLight) return;
    // With the default steps and a light starting at 1, the glow needs about twelve ticks to reach
    // 1.6 and about as many to fade. The top reappears at the peak, and clearing the flag there
    // turns the climb into the fade.
    if (mainLight->intensity < intendedIntensity && isLightIncreasing) {
        mainLight->intensity += intervalUp;
        if (mainLight->intensity >= intendedIntensity) {
            if (waferTop) waferTop->SetActive(true);
            isLightIncreasing = false;
        }
    } else if (mainLight->intensity > startingIntensity) {
        mainLight->intensity -= intervalDown;
    } else {
        Log::Info("Final Intensity {}", mainLight->intensity);
        timeElapsed = 0;
        // The life is added only once the fade has ended, and cancelling the timer below keeps it
        // from being added twice.
        waferLife += 1;
        Log::Info("Current Life : {}", waferLife);
        isRecoveryDone = true;
        CancelInvoke("LightAdjustment");
    }
}

void WaferCollider::ShieldOn(bool state) {
    if (!sesMan) return;
    if (state) {
        Fire(shieldAnim, "ShieldOn");
        Log::Info("Activation till {}", sesMan->shieldDurationCounter);
        if (audioManager) PlaySource(audioManager->powerupOn);
        sesMan->shieldState = true;
        InvokeRepeating("UndoShield", 1, 1);
        return;
    }
    // Makes switching off harmless when no shield is up, as in RestartGame; otherwise the sound
    // would play and referenceTime could move.
    if (!sesMan->shieldState) return;
    Fire(shieldAnim, "ShieldOff");
    if (audioManager) PlaySource(audioManager->powerupOff);
    sesMan->shieldState = false;
    sesMan->shieldDurationCounter = 0;
    CancelInvoke("UndoShield");
    // A quest of level 19 times crashes from the moment the shield is gone.
    if (QuestStatLevels::shieldEndTime.Has(sesMan->gameMultiplier))
        sesMan->referenceTime = static_cast<float>(time().time);
}

void WaferCollider::UndoShield() {
    if (!sesMan) return;
    // With a duration of 5 and a counter at 0, five unpaused ticks count up and the sixth ends the
    // shield. Paused ticks add nothing.
    if (sesMan->shieldDurationCounter >= sesMan->shieldDuration)
        ShieldOn(false);
    else if (!Paused())
        sesMan->shieldDurationCounter += 1;
}

void WaferCollider::RestartGame() {
    if (!waferCollider) waferCollider = GetComponent<BoxCollider2D>();
    if (waferCollider) waferCollider->SetEnabled(true);
    if (waferTop) waferTop->SetActive(true);
    waferLife = 2;
    if (mainLight) mainLight->intensity = startingIntensity;
    isLightIncreasing = false;
    ShieldOn(false);
    timeElapsed = 0;
    // Without a name this drops every call pending on this component, including a recovery still
    // under way.
    CancelInvoke();
}

}  // namespace velmora
