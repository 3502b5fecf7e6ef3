/*
 * Fills the new-wafer window's picture, words and particle object as it opens, skipping any view
 * that is not wired, and hands its Back action to the session.
 */
#include "game/session/NewWaferWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/SessionManager.h"

namespace velmora {

void NewWaferWindow::Show(Color color, bool special) {
    Open();
    if (newWaferObject) newWaferObject->color = color;
    if (newWaferText) newWaferText->text = special ? kSpecialWaferText : kNewWaferText;
    if (newWaferParticle) newWaferParticle->SetActive(special);
}

void NewWaferWindow::Back() {
    if (sesMan) sesMan->NewWaferBack();
}

}  // namespace velmora
