/*
 * Closes its window on Continue, then calls EndGame if the game is already over.
 */
#include "game/screens/StandInWindows.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"

namespace velmora {

void QuestsStandInWindow::Continue() {
    Close();
    auto* gm = scene().Find<GameManager>(true);
    if (gm && gm->isGameOver) gm->EndGame();
}

}  // namespace velmora
