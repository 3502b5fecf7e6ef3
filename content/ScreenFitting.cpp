#include "content/ScreenFitting.h"

#include "content/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/screens/SafeArea.h"
#include "game/screens/SafeCamera.h"
#include "game/screens/SafeInset.h"

namespace velmora {

void AddButtonFeedback(Scene& scene) {
    for (Button* b : scene.FindAll<Button>(true))
        if (!b->GetComponent<ButtonBehaviour>()) b->gameObject()->AddComponent<ButtonBehaviour>();
}

void KeepInsideSafeArea(ScreenParts& parts) {
    for (const char* name : {"Title", "Menu", "BottomBar"})
        if (GameObject* panel = parts.canvasObject->FindChild(name))
            panel->AddComponent<SafeArea>();
    // The widgets held to the top edge: the balances, and the run's score, pause button and
    // power-ups. The world's picture comes down with them by the same depth, so the score keeps
    // clear of the wafer and the title of the boy.
    if (GameObject* camera = parts.gameManager->mainCamera) camera->AddComponent<SafeCamera>();
    for (const char* name : {"TopBar", "ScorePanel", "PauseButton", "PowerUps"})
        if (GameObject* widget = parts.canvasObject->FindChild(name))
            widget->AddComponent<SafeInset>();
}

}  // namespace velmora
