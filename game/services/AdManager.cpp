#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/services/RewardCode.h"
#include "game/session/SessionManager.h"

namespace velmora {

void AdManager::SetReferences() {
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
}

void AdManager::ShowRewardedAd(int32_t adCode_) {
    adCode = adCode_;
    if (!gameManager) SetReferences();
    // The revive timer stops and fills up while a video is on its way.
    if (adCode == RewardCode::Revive && gameManager) gameManager->ReviveWithAdStart();
    Log::Warn("No video network is linked: code {} is answered as a failed video", adCode);
    switch (adCode) {
        case RewardCode::Choco:
            if (gameManager) gameManager->BuyChocoWithAdFail();
            break;
        case RewardCode::Revive:
            if (gameManager) gameManager->ReviveWithAdFail();
            break;
        case RewardCode::DoubleWapples:
            if (sesMan) sesMan->DoubleOfferFailed();
            break;
        default:  // the wheel's spin comes with the wheel
            break;
    }
}

}  // namespace velmora
