#include "game/services/VideoAdsManager.h"

#include "engine/core/Scene.h"
#include "game/services/AdManager.h"
#include "game/services/OutsideServices.h"
#include "game/services/RewardRoutes.h"
#include "platform/ads/RewardedVideoNetwork.h"

namespace velmora {

void VideoAdsManager::Awake() {
    scene().KeepSingle(*this);
}

void VideoAdsManager::SetReferences() {
    adMan = scene().Find<AdManager>(true);
    routes = scene().Find<RewardRoutes>(true);
}

RewardedVideoNetwork* VideoAdsManager::Network() {
    if (!network_)
        if (auto* outside = scene().Find<OutsideServices>(true)) {
            network_ = outside->videoAds;
            if (network_) network_->BindMainLoop(&scene().mainLoop());
        }
    return network_.get();
}

}  // namespace velmora
