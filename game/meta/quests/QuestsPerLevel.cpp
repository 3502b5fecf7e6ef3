/*
 * Draws the saved quest progress when a panel is enabled and, after a run, evaluates that run.
 * CheckForProgress settles and saves the new numbers first; the Upgrade routine then only animates
 * towards them, stamps finished quests and decides how the visit ends. Progress and completion
 * live in the session, so quests finished on different visits add up. The visit ends by showing
 * the close button or by clearing the counters and starting the window's LevelUp.
 */
#include "game/meta/quests/QuestsPerLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestSlots.h"
#include "game/meta/quests/QuestsController.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

constexpr float kEmptyBar = 0.2f;
constexpr float kFullBar = 1.2f;

std::string Fraction(int32_t shown, int32_t target) {
    return std::to_string(shown) + "/" + std::to_string(target);
}

void Play(AudioSource* s) {
    if (s) s->Play();
}

}  // namespace

QuestsPerLevel::QuestsPerLevel() = default;

// The target must not be zero. Progress 3 of 4 gives 0.75 + 0.2 = 0.95.
float QuestsPerLevel::BarValue(int32_t progress, int32_t target) {
    return static_cast<float>(progress) / static_cast<float>(target) + kEmptyBar;
}

void QuestsPerLevel::ShowSlot(int32_t slot, int32_t shown, float bar) {
    if (Text* label = progressNumber[slot]) label->text = Fraction(shown, targetProgress[slot]);
    if (Slider* s = progressSlider[slot]) s->SetValue(bar);
}

void QuestsPerLevel::OnEnable() {
    qc = gameObject()->GetComponentInParent<QuestsController>();
    if (qc) slidingSpeed = qc->sliderSpeed;
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    audioManager = scene().Find<AudioManager>(true);
    if (!sesMan) return;

    level = sesMan->gameMultiplier;
    Log::Info("Level {}", level);
    // Must come before the loop, which indexes the session's progress and completion by slot.
    quests::EnsureSlots(*sesMan);
    for (int32_t slot = 0; slot < quests::kSlots; ++slot) {
        const int32_t progress = sesMan->progressQuest[slot];
        ShowSlot(slot, progress, BarValue(progress, targetProgress[slot]));
        // A quest completed on an earlier visit keeps its stamp.
        quests::ShowStamp(progressSlider[slot], sesMan->isCompleted[slot]);
    }

    // Tested before isGameOver, which can still be set during a level-up: the run just counted
    // would otherwise be evaluated again under the next level's rules.
    if (qc && qc->isLevelingUp) {
        // The next level's panel, appearing during a level-up: nothing to evaluate yet.
        qc->isLevelingUp = false;
    } else if (gameManager && gameManager->isGameOver) {
        CheckForProgress();
    }
}

// Works on a copy, so the session receives only clamped values. Saving before the routine starts
// keeps the progress even if the animation never finishes.
void QuestsPerLevel::CheckForProgress() {
    Log::Info("Current Level : {}", level);
    quests::Progress p{sesMan->progressQuest[0], sesMan->progressQuest[1],
                       sesMan->progressQuest[2]};
    quests::ApplyLevelRules(level, *sesMan, p);
    quests::ClampToTargets(p, targetProgress);
    for (int32_t slot = 0; slot < quests::kSlots; ++slot) sesMan->progressQuest[slot] = p[slot];
    sesMan->SavePlayer();
    StartRoutine(Upgrade());
}

Routine QuestsPerLevel::Upgrade() {
    co_await WaitForSeconds{1};
    SessionManager& s = *sesMan;
    for (int32_t slot = 0; slot < quests::kSlots; ++slot) {
        const int32_t target = targetProgress[slot];
        // A finished quest shows its full target whatever progress is stored, and is neither
        // animated nor celebrated again.
        if (s.isCompleted[slot]) {
            ShowSlot(slot, target, kFullBar);
            continue;
        }
        const int32_t progress = s.progressQuest[slot];
        sliderTargetValue[slot] = BarValue(progress, target);
        AudioSource* fillSound = audioManager ? audioManager->questProgress : nullptr;
        Play(fillSound);
        Slider* bar = progressSlider[slot];
        // Without a slider the value starts at its goal, so the loop is skipped and ShowSlot sets
        // the label directly.
        float value = bar ? bar->value() : sliderTargetValue[slot];
        while (value < sliderTargetValue[slot]) {
            value += slidingSpeed * static_cast<float>(time().deltaTime);
            const float shown = std::min(value, kFullBar);
            if (bar) bar->SetValue(shown);
            if (Text* label = progressNumber[slot]) {
                // The label is counted back from the bar so both move together: with target 10, a
                // bar at 0.75 gives floor(5.5), shown as 5/10.
                const auto counted = static_cast<int32_t>(
                    std::floor((shown - kEmptyBar) * static_cast<float>(target)));
                label->text = Fraction(counted, target);
            }
            co_await WaitForSeconds{0.03f};
        }
        if (fillSound) fillSound->Stop();
        // The bar rests exactly on the progress: an overshoot of the last step, or a progress
        // that a "set" rule lowered, would otherwise leave bar and label apart.
        ShowSlot(slot, progress, sliderTargetValue[slot]);

        // An equality test, so it relies on the clamping done in CheckForProgress.
        if (progress == target) {
            if (sliderAnim[slot]) sliderAnim[slot]->SetTrigger("Completed");
            Play(audioManager ? audioManager->questComplete : nullptr);
            s.isCompleted[slot] = true;
            s.SavePlayer();
            co_await WaitForSeconds{0.5f};
            co_await WaitForSeconds{0.2f};
        } else {
            co_await WaitForSeconds{0.2f};
        }
    }

    // Reads the stored flags, so quests completed on earlier visits count too.
    const bool allDone = s.isCompleted[0] && s.isCompleted[1] && s.isCompleted[2];
    if (!allDone) {
        if (qc && qc->closeButton) qc->closeButton->SetActive(true);
        co_return;
    }
    // Cleared before LevelUp shows the next panel, whose OnEnable reads these same slots.
    for (int32_t slot = 0; slot < quests::kSlots; ++slot) {
        s.progressQuest[slot] = 0;
        s.isCompleted[slot] = false;
    }
    ResetSavedVariables();
    // The run's own counters start over as for a new run, still at the level just finished.
    s.ResetQuestVariables();
    // Started on the window, not on this panel, which LevelUp hides partway through.
    if (qc) qc->StartRoutine(qc->LevelUp());
}

// Clears the statistics gathered for the finished level and saves; the quest slots themselves are
// cleared by Upgrade.
void QuestsPerLevel::ResetSavedVariables() {
    SessionManager& s = *sesMan;
    s.waferEaten = 0;
    s.wappleSpent = 0;
    s.cupcakeSpent = 0;
    s.purpleWapplesCollected = 0;
    s.gameplayCount = 0;
    s.headstartsUsed = 0;
    s.doubleWapplesUsed = 0;
    // Power-ups picked up at one level must not complete the power-up quests of the next.
    s.powerupsUsed = 0;
    s.SavePlayer();
}

}  // namespace velmora
