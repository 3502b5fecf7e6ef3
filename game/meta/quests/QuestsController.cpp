#include "game/meta/quests/QuestsController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestRules.h"
#include "game/meta/quests/QuestsPerLevel.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Play(AudioSource* s) {
    if (s) s->Play();
}

}  // namespace

QuestsController::QuestsController() = default;

GameObject* QuestsController::PanelOf(int32_t level) {
    if (level < 1 || level >= static_cast<int32_t>(questLevel.size())) return nullptr;
    if (!questLevel[level] && makePanel) questLevel[level] = makePanel(level);
    return questLevel[level];
}

void QuestsController::OnOpen() {
    Log::Info("Awake Called");
    gameManager = scene().Find<GameManager>(true);
    audioManager = scene().Find<AudioManager>(true);
    // After a run the player watches the evaluation before the window can be closed.
    const bool afterRun = gameManager && gameManager->isGameOver;
    Show(closeButton, !afterRun);
    // After a run the button leads on to the result; from the menu it only closes.
    if (closeButton)
        if (GameObject* label = closeButton->FindChild("Label"))
            if (auto* text = label->GetComponent<Text>())
                text->text = afterRun ? "CONTINUE" : "CLOSE";
    sesMan = scene().Find<SessionManager>(true);
    GameObject* panel = sesMan ? PanelOf(sesMan->gameMultiplier) : nullptr;
    Show(panel, true);
    // The top level has nothing to evaluate, and a level without a panel nothing to show.
    if (!panel || sesMan->gameMultiplier == quests::kTopLevel) Show(closeButton, true);
    Play(audioManager ? audioManager->whip : nullptr);
}

void QuestsController::Back() {
    if (closeButton && closeButton->activeInHierarchy()) QuestClose();
}

void QuestsController::QuestClose() {
    // A click and the Back key in the same frame close the window once.
    if (!gameObject()->activeInHierarchy()) return;
    if (gameManager && gameManager->isGameOver) gameManager->EndGame();
    Play(audioManager ? audioManager->buttonClick : nullptr);
    Show(particleEffect, false);
    if (sesMan) Show(PanelOf(sesMan->gameMultiplier), false);
    Close();
}

Routine QuestsController::LevelUp() {
    isLevelingUp = true;
    Show(particleEffect, true);
    Play(audioManager ? audioManager->heavenly : nullptr);
    co_await WaitForSeconds{1};

    GameObject* panel = PanelOf(sesMan->gameMultiplier);
    if (panel)
        if (auto* anim = panel->GetComponent<Animator>()) anim->SetTrigger("LevelUp");
    co_await WaitForSeconds{1};

    Show(panel, false);
    sesMan->gameMultiplier += 1;
    sesMan->UnlockAchievements();
    sesMan->sessionMultiplier += 1;
    sesMan->SavePlayer();

    // The next panel opens, sees the level-up under way and clears it without evaluating.
    GameObject* next = PanelOf(sesMan->gameMultiplier);
    Show(next, true);
    if (!next || !next->GetComponent<QuestsPerLevel>()) isLevelingUp = false;
    Play(audioManager ? audioManager->whip : nullptr);
    Show(closeButton, true);
}

}  // namespace velmora
