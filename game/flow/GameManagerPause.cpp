// GameManager: pause and its window, the resume and restart countdowns and the return to the
// title.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/course/SetMover.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WaferCollider.h"
#include "game/screens/AudioManager.h"
#include "game/session/ScoreLabel.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

// Pauses and resumes a run, restarts it, and reloads the scene to return to the title. Resume and
// restart each show the count, set countdownSeconds to 3 and start a repeating timer, whose
// handler clears isGamePaused at zero and cancels itself. Restart and main menu share one
// confirmation window, with pauseRestartorMainMenu remembering which was asked for. The two
// countdowns also share countdownSeconds and the label, so they must not run at the same time.
constexpr const char* kResumeText = "GRAVITY RESUMES IN\n";
constexpr const char* kRestartText = "WAFER FALLS IN\n";

void Play(AudioSource* s) {
    if (s) s->Play();
}
void Pause(AudioSource* s) {
    if (s) s->Pause();
}
void UnPause(AudioSource* s) {
    if (s) s->UnPause();
}
void Fire(Animator* a, const char* trigger) {
    if (a) a->SetTrigger(trigger);
}
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void GameManager::PauseButtonClick() {
    if (audioManager) {
        Play(audioManager->buttonClick);
        // The two light-speed sounds are paused only while that mode is on; the music is paused in
        // either case.
        if (sesMan && sesMan->superspeedState) {
            Pause(audioManager->headstart);
            Pause(audioManager->superspeed);
        }
        Pause(audioManager->gameplayMusic);
    }
    // Light-speed speeds the game up; the pause window and the countdown run at normal speed.
    time().timeScale = 1;
    isGamePaused = true;
    Show(pauseButton, false);
    Open(pauseWindow);
    Fire(topBarAnim, triggers::Enter);
    Log::Info("Game Paused");
}

void GameManager::P_ResumeButtonClick() {
    Close(pauseWindow);
    Fire(topBarAnim, triggers::Exit);
    Show(countdown, true);
    // The 3 is shown at once and the first tick comes a second later, so the label reads 3, 2, 1
    // and play goes on after three seconds.
    countdownSeconds = 3;
    if (countdownText) countdownText->text = kResumeText + Decimal(countdownSeconds);
    InvokeRepeating(timers::CountdownBeginsAfterResume, 1, 1);
}

void GameManager::CountdownBeginsAfterResume() {
    Log::Info("{}", countdownSeconds);
    countdownSeconds -= 1;
    if (countdownSeconds == 0) {
        if (audioManager) {
            Play(audioManager->buttonClick);
            UnPause(audioManager->gameplayMusic);
            UnPause(audioManager->headstart);
            UnPause(audioManager->superspeed);
        }
        Show(countdown, false);
        Show(pauseButton, true);
        // Cleared before the held revive prompt is opened below, so PromptRevive runs with the
        // game no longer paused.
        isGamePaused = false;
        // Full speed only if light-speed had reached it: while it starts or winds down the
        // game runs at normal speed.
        if (sesMan && sesMan->superspeedState) time().timeScale = sesMan->SuperSpeedTimeScaleNow();
        // The timer repeats until cancelled; left running, it would count on to −1 and write that
        // on the label.
        CancelInvoke(timers::CountdownBeginsAfterResume);
        // A revive ends through this same countdown. The wafer then also gets its restart trigger,
        // a move to the centre 0.3 seconds later, super speed and a reset collider.
        if (isReviving) {
            Fire(waferAnim, triggers::Restart);
            if (wafer)
                if (auto* wb = wafer->GetComponent<WaferBehaviour>())
                    wb->Invoke(timers::MoveToCenter, 0.3f);
            if (sesMan) sesMan->SuperSpeedModeOn(true);
            if (wafer)
                if (auto* wc = wafer->GetComponentInChildren<WaferCollider>(true))
                    wc->RestartGame();
            isReviving = false;
            Show(pauseButton, true);
        }
        // The last life was lost just before the pause: its prompt opens now.
        if (revivePromptHeld_) PromptRevive();
    } else if (countdownText) {
        countdownText->text = kResumeText + Decimal(countdownSeconds);
    }
    Log::Info("{}", countdownSeconds);
}

void GameManager::P_RestartButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    // Refused before the pause window is closed, so the player still has it after the no-choco
    // window.
    if (sesMan && sesMan->choco < 1) {
        Open(noChocoWindow);
        return;
    }
    Close(pauseWindow);
    Open(pauseConfirmationWindow);
    // PauseConfirmationYes compares with this exact word; any other value, such as the empty one
    // set for the main menu, reloads the scene.
    pauseRestartorMainMenu = "Restart";
}

void GameManager::P_MainMenuButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    Close(pauseWindow);
    Open(pauseConfirmationWindow);
    pauseRestartorMainMenu.clear();
}

void GameManager::P_SettingsButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    Open(settingsWindow);
}

void GameManager::PauseConfirmationYes() {
    if (audioManager) Play(audioManager->buttonClick);
    Close(pauseConfirmationWindow);
    if (pauseRestartorMainMenu == "Restart") {
        Fire(topBarAnim, triggers::Exit);
        RestartGame();
        pauseRestartorMainMenu.clear();
    } else {
        CancelPendingRevivePrompt();
        scene().Reload();
    }
}

void GameManager::PauseConfirmationNo() {
    if (audioManager) Play(audioManager->buttonClick);
    // The remembered choice may stay as it is, since either button of the pause window sets it
    // again before the next confirmation.
    Close(pauseConfirmationWindow);
    Open(pauseWindow);
}

void GameManager::RestartGame() {
    if (!sesMan) return;
    // RestartGame is public and can be reached without the pause window, so it checks the choco
    // itself, before it changes anything.
    if (sesMan->choco == 0) {
        Open(noChocoWindow);
        return;
    }
    Show(sesMan->doubleOfferButton, false);
    if (audioManager) Play(audioManager->buttonClick);
    // A new run: the revive prompt of the one left behind never comes.
    CancelPendingRevivePrompt();
    // Stays set until the countdown ends and keeps the Back key from pausing a run that has not
    // begun.
    isGameRestarting = true;
    Close(gameoverWindow);
    sesMan->offlineGameplayAmount += 1;
    Close(pauseWindow);
    Show(scorePanel, true);

    if (backmat) backmat->textureOffset = startingOffsetBack;
    if (midmat) midmat->textureOffset = startingOffsetMid;
    if (frontmat) frontmat->textureOffset = startingOffsetFront;

    for (SetMover* set : scene().FindAll<SetMover>()) set->ResetLevel();
    // Back to the value a first run starts with, so RampSpeed climbs from the beginning again.
    speedMultiplier = 0.9f;
    if (spawner) {
        spawner->ResetLevel();
        spawner->isFirstDone = false;
    }
    if (wafer)
        if (auto* wc = wafer->GetComponentInChildren<WaferCollider>(true)) wc->RestartGame();
    sesMan->RestartGame();

    Show(countdown, true);
    countdownSeconds = 3;
    if (countdownText) countdownText->text = kRestartText + Decimal(countdownSeconds);
    InvokeRepeating(timers::CountdownBeginsAfterRestart, 1, 1);

    // isGameOver still describes the run left behind, because the countdown clears it only at
    // zero. After a finished run the top bar gets its trigger; a restart in mid-run plays the
    // wafer's defeat instead.
    if (isGameOver)
        Fire(topBarAnim, triggers::Restart);
    else
        Fire(waferAnim, triggers::Defeat);
    PlayQuestCounters();
}

void GameManager::CountdownBeginsAfterRestart() {
    if (wafer) {
        // Done on each tick and not just once, so the wafer is in its starting pose at zero even
        // if something moved it between ticks.
        wafer->transform()->SetPosition(waferDefaultPosition);
        wafer->transform()->SetEulerAngles(waferDefaultRotation);
    }
    Log::Info("{}", countdownSeconds);
    countdownSeconds -= 1;
    if (countdownSeconds == 0) {
        if (audioManager) Play(audioManager->gameplayMusic);
        Show(countdown, false);
        isGamePaused = false;
        Show(pauseButton, true);
        Fire(waferAnim, triggers::Restart);
        if (wafer)
            if (auto* wb = wafer->GetComponent<WaferBehaviour>()) {
                // The collider is enabled now, while the move to the centre follows 0.3 seconds
                // later.
                wb->Invoke(timers::MoveToCenter, 0.3f);
                wb->EnableCollider();
            }
        // Both flags fall together at zero; from here the Back key pauses the run instead of
        // returning to the title.
        isGameRestarting = false;
        isGameOver = false;
        // The new run's choco is paid when its countdown ends.
        if (sesMan) sesMan->ChocoAdjust(-1);
        Show(boostsPrompt, true);
        CancelInvoke(timers::CountdownBeginsAfterRestart);
    } else if (countdownText) {
        countdownText->text = kRestartText + Decimal(countdownSeconds);
    }
    Log::Info("{}", countdownSeconds);
}

void GameManager::G_MainMenuButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    // Dropped before the reload, so a prompt still waiting from this run cannot open on the way to
    // the title.
    CancelPendingRevivePrompt();
    scene().Reload();
}

}  // namespace velmora
