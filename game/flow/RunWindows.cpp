/*
 * Hands Back on each run window to the GameManager method that answers it, looked up at each
 * press.
 */
#include "game/flow/RunWindows.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"

namespace velmora {

GameManager* RunWindow::Game() const {
    return scene().Find<GameManager>(true);
}

void PauseConfirmationWindow::Back() {
    if (GameManager* gm = Game()) gm->PauseConfirmationNo();
}

void ReviveWindow::Back() {
    // Does nothing while the countdown of an accepted revive runs.
    if (GameManager* gm = Game()) gm->CancelRevival();
}

void ResultWindow::Back() {
    if (GameManager* gm = Game()) gm->G_MainMenuButtonClick();
}

void NoChocoWindow::Back() {
    if (GameManager* gm = Game()) gm->ChocoBuyBack();
}

}  // namespace velmora
