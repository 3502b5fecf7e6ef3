/*
 * Turns tutorial pages by showing one and hiding its neighbour, with openWindowID as the shared
 * position. OnOpen sets the page and the three buttons to a known state, and Next and Back then
 * change only what differs at the edges. Completion is saved from two places, the last page and
 * Skip.
 */
#include "game/screens/TutorialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void TutorialController::FindControllers() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
}

void TutorialController::Start() {
    FindControllers();
    Click();
}

void TutorialController::OnOpen() {
    openWindowID = 0;
    // Every page is set, not just the first, because the window may have been left on a later one.
    for (int32_t i = 0; i < static_cast<int32_t>(tutorialWindows.size()); ++i) ShowPage(i, i == 0);
    Show(backButton, false);
    Show(skipButton, true);
    Show(nextButton, true);
}

void TutorialController::Click() {
    if (audioManager && audioManager->buttonClick && audioManager->buttonClick->clip)
        audioManager->buttonClick->PlayOneShot(audioManager->buttonClick->clip);
}

// An index outside the list is ignored, so a list shorter than kPageCount does no harm.
void TutorialController::ShowPage(int32_t page, bool shown) {
    if (page >= 0 && page < static_cast<int32_t>(tutorialWindows.size()))
        Show(tutorialWindows[static_cast<size_t>(page)], shown);
}

void TutorialController::CompleteTutorial() {
    if (!sesMan) return;
    sesMan->isTutorialCompleted = true;
    sesMan->SavePlayer();
}

void TutorialController::Next() {
    // The pages run from 0 to 6, so a press on page 6 does nothing, not even a click sound.
    if (openWindowID >= kPageCount - 1) return;
    Click();
    openWindowID += 1;
    ShowPage(openWindowID, true);
    ShowPage(openWindowID - 1, false);
    if (openWindowID == 1) {
        Show(backButton, true);
        Show(skipButton, false);
    }
    if (openWindowID == kPageCount - 1) {
        // Reached on the step from 5 to 6. Turning back and coming here again saves once more,
        // with the same flag.
        Show(nextButton, false);
        CompleteTutorial();
    }
}

void TutorialController::Back() {
    if (openWindowID <= 0) return;
    Click();
    openWindowID -= 1;
    ShowPage(openWindowID, true);
    ShowPage(openWindowID + 1, false);
    if (openWindowID == 0) {
        Show(backButton, false);
        Show(skipButton, true);
    }
    // Only the step from 6 to 5 needs this, as Next is hidden on the last page alone.
    if (openWindowID == kPageCount - 2) Show(nextButton, true);
}

void TutorialController::Skip() {
    // Skip may come before Start has looked the controllers up; without the session the completion
    // would not be recorded.
    if (!sesMan) FindControllers();
    Click();
    CompleteTutorial();
    // Now that the tutorial is done, Play goes on to the run (or to the no-choco window).
    if (gameManager) gameManager->OnPlayButtonClick();
    Close();
}

}  // namespace velmora
