#include "game/services/VideoAdsManager.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void VideoAdsManager::SetReferences() {
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
}

}  // namespace velmora
