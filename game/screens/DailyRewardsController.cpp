#include "game/screens/DailyRewardsController.h"

#include "engine/core/GameObject.h"

namespace velmora {

void DailyRewardsController::OpenMainWindow() {
    ++timesOpened;
    if (GameObject* note = mainWindow.Get()) {
        note->SetActive(true);
        Ref<GameObject> shown = mainWindow;
        Invoke("HideNote", kNoteSeconds, [shown] {
            if (GameObject* n = shown.Get()) n->SetActive(false);
        });
    }
}

}  // namespace velmora
