// SessionManager: the power-ups' values by upgrade level and their switching on and off. A
// power-up counts whole seconds of unpaused game time on a 1 s tick and ends once its counter
// has reached its duration.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/session/Saturating.h"
#include "game/session/ScoreLabel.h"
#include "game/session/SessionManager.h"
#include "game/session/SessionTimers.h"

namespace velmora {

namespace {

void Play(AudioSource* source) {
    if (source) source->Play();
}

void Fire(Animator* anim, const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}

// Doubler and shield: D at levels 0 and 1, then 1.25, 1.5, 2 and 3 times D.
float DurationFor(float d, int32_t level) {
    if (level <= 1) return d;
    return d * 0.25f * (std::pow(2.0f, static_cast<float>(level - 2)) + 4.0f);
}

// Light-speed's factor for duration and time scale by level (levels 0 and 1 keep the base).
float SuperspeedDurationFactor(int32_t level) {
    switch (level) {
        case 2:
            return 1.4f;
        case 3:
            return 2.0f;
        case 4:
            return 3.0f;
        case 5:
            return 5.5f;
        default:
            return 1.0f;
    }
}
float SuperspeedScaleFactor(int32_t level) {
    switch (level) {
        case 2:
            return 1.4f;
        case 3:
            return 2.0f;
        case 4:
            return 3.5f;
        case 5:
            return 5.5f;
        default:
            return 1.0f;
    }
}

}  // namespace

void SessionManager::SetPowerUps() {
    doubleDuration = DurationFor(initialDoubleDuration, doubleLevel);
    shieldDuration = DurationFor(initialShieldDuration, shieldLevel);
    magnetDuration = initialMagnetDuration;
    magnetMaxDistance = magnetLevel >= 1
                            ? initialmagnetPower + static_cast<float>(magnetLevel - 1) * 0.8f
                            : initialmagnetPower;
    superspeedDuration = initialSuperspeedDuration * SuperspeedDurationFactor(superspeedLevel);
    superspeedTimeScale = initialSuperspeedTimeScale * SuperspeedScaleFactor(superspeedLevel);
    rareWapplesChance = initialRareWapplesChance * 10.0f * static_cast<float>(rareWapplesLevel);
}

void SessionManager::MagnetOn(bool state) {
    if (state) {
        Fire(magnetAnim, "MagnetOn");
        if (audioManager) Play(audioManager->powerupOn);
        magnetState = true;
        InvokeRepeating(timers::UndoMagnet, 1, 1);
        return;
    }
    if (!magnetState) return;
    if (audioManager) Play(audioManager->powerupOff);
    Fire(magnetAnim, "MagnetOff");
    magnetState = false;
    magnetDurationCounter = 0;
    CancelInvoke(timers::UndoMagnet);
}

void SessionManager::UndoMagnet() {
    if (magnetDurationCounter >= magnetDuration) {
        MagnetOn(false);
    } else if (!(gameManager && gameManager->IsGamePaused())) {
        magnetDurationCounter += 1;
    }
}

void SessionManager::DoubleMultiplier(bool state, int32_t newMultiplier) {
    if (state) {
        sessionMultiplier = SaturatingMul(sessionMultiplier, newMultiplier);
        SetLabel(multiplierText, sessionMultiplier);
        Fire(multiplierAnim, "Double");
        doubleState = true;
        if (audioManager) Play(audioManager->powerupOn);
        InvokeRepeating(timers::UndoDouble, 1, 1);
        return;
    }
    if (audioManager) Play(audioManager->powerupOff);
    if (newMultiplier != 0) sessionMultiplier /= newMultiplier;
    SetLabel(multiplierText, sessionMultiplier);
    Fire(multiplierAnim, "Double");
    doubleState = false;
    doubleDurationCounter = 0;
    CancelInvoke(timers::UndoDouble);
}

void SessionManager::UndoDouble() {
    if (doubleDurationCounter >= doubleDuration) {
        DoubleMultiplier(false, 2);
    } else if (!(gameManager && gameManager->IsGamePaused())) {
        doubleDurationCounter += 1;
    }
}

void SessionManager::SuperSpeedModeOn(bool state) {
    if (state) {
        // Every starter comes through here: the pickup, the headstart, the revive's burst and
        // the developer key. A start during the wind-down of the last light-speed takes that
        // wind-down over; left running, it would clear superspeedState under the new
        // light-speed, whose end would then no longer put the time scale back to 1. A start
        // while one is already on re-arms its timers instead of running a second set.
        if (superspeedEndRoutine != 0) {
            StopRoutine(superspeedEndRoutine);
            superspeedEndRoutine = 0;
        }
        CancelInvoke(timers::SuperSpeedStart);
        CancelInvoke(timers::UndoSuperSpeed);

        if (magnetState && !superspeedState) MagnetOn(false);
        if (audioManager) Play(isHeadstartOn ? audioManager->headstart : audioManager->superspeed);
        Invoke(timers::SuperSpeedStart, superspeedDelay);
        superspeedState = true;
        magnetState = true;  // light-speed pulls pickups like the magnet
        Fire(superspeedAnim, "SuperSpeedOn");
        InvokeRepeating(timers::UndoSuperSpeed, 1, 1);
        return;
    }
    if (!superspeedState || superspeedEndRoutine != 0) return;
    if (superspeedBackground)
        if (auto* anim = superspeedBackground->GetComponent<Animator>())
            anim->SetTrigger(triggers::Exit);
    time().timeScale = 1;
    superspeedFull = false;
    superspeedEndRoutine = StartRoutine(SuperSpeedEnd());
    magnetState = false;
    superspeedDurationCounter = 0;
    CancelInvoke(timers::UndoSuperSpeed);
    CancelInvoke(timers::SuperSpeedStart);
}

void SessionManager::SuperSpeedStart() {
    superspeedFull = true;
    // Paused, the game runs at normal speed; the resume countdown brings full speed back.
    if (!(gameManager && gameManager->IsGamePaused())) time().timeScale = superspeedTimeScale;
    if (superspeedBackground) {
        superspeedBackground->SetActive(true);
        // Over an exit clip still playing from the last light-speed, which would hide it.
        if (auto* anim = superspeedBackground->GetComponent<Animator>())
            anim->SetTrigger(triggers::Enter);
    }
}

Routine SessionManager::SuperSpeedEnd() {
    // Obstacles stay harmless while light-speed winds down.
    co_await WaitForSeconds{superspeedDelay * 0.5f};
    Fire(superspeedAnim, "SuperSpeedOff");
    if (QuestStatLevels::lightSpeedEndTime.Has(gameMultiplier))
        referenceTime = static_cast<float>(time().time);
    superspeedState = false;
    superspeedEndRoutine = 0;
}

void SessionManager::UndoSuperSpeed() {
    if (superspeedDurationCounter >= superspeedDuration) {
        SuperSpeedModeOn(false);
        if (isHeadstartOn) {
            isHeadstartOn = false;
            superspeedDuration *= 0.5f;
        }
    } else if (!(gameManager && gameManager->IsGamePaused())) {
        superspeedDurationCounter += 1;
    }
}

void SessionManager::HeadstartStart() {
    isHeadstartOn = true;
    superspeedDuration *= 2;
    SuperSpeedModeOn(true);
    if (QuestStatLevels::headstartsUsed.Has(gameMultiplier)) headstartsUsed += 1;
}

void SessionManager::DoubleWappleStart() {
    isDoubleWappleOn = true;
    if (QuestStatLevels::doubleWapplesUsed.Has(gameMultiplier)) doubleWapplesUsed += 1;
}

}  // namespace velmora
