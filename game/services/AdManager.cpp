#include "game/services/AdManager.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void AdManager::SetReferences() {
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
}

}  // namespace velmora
