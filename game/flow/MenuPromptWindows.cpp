/*
 * Back on the rating prompt answers "later", leaving hasRated unset for another ask.
 */
#include "game/flow/MenuPromptWindows.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"

namespace velmora {

void PlayRatingWindow::Back() {
    if (auto* gm = scene().Find<GameManager>(true)) gm->RatingLaterOnClick();
}

}  // namespace velmora
