#include "game/screens/TutorialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void TutorialController::Start() {
    audioManager = scene().Find<AudioManager>(true);
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
}

void TutorialController::Skip() {
    if (!sesMan) Start();
    if (audioManager && audioManager->buttonClick && audioManager->buttonClick->clip)
        audioManager->buttonClick->PlayOneShot(audioManager->buttonClick->clip);
    if (sesMan) {
        sesMan->isTutorialCompleted = true;
        sesMan->SavePlayer();
    }
    // Now that the tutorial is done, Play goes on to the run (or to the no-choco window).
    if (gameManager) gameManager->OnPlayButtonClick();
    Close();
}

}  // namespace velmora
