#include "game/screens/DailyRewardsController.h"

#include "game/flow/Window.h"

namespace velmora {

void DailyRewardsController::OpenMainWindow() {
    ++timesOpened;
    if (Window* note = mainWindow.Get()) {
        note->Open();
        Ref<Window> shown = mainWindow;
        Invoke("HideNote", kNoteSeconds, [shown] {
            if (Window* n = shown.Get()) n->Close();
        });
    }
}

void DailyRewardsController::CloseMainWindow() {
    CancelInvoke("HideNote");
    if (Window* note = mainWindow.Get(); note && note->IsOpen()) note->Close();
}

}  // namespace velmora
