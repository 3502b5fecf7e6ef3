#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/OutsideServices.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ads/RewardedVideoNetwork.h"

namespace velmora {

void AdManager::Awake() {
    scene().KeepSingle(*this);
}

void AdManager::SetReferences() {
    routes = scene().Find<RewardRoutes>(true);
    videoAdsManager = scene().Find<VideoAdsManager>(true);
}

RewardedVideoNetwork* AdManager::Network() {
    if (!network_)
        if (auto* outside = scene().Find<OutsideServices>(true)) {
            network_ = outside->primaryAds;
            if (network_) network_->BindMainLoop(&scene().mainLoop());
        }
    return network_.get();
}

void AdManager::ShowRewardedAd(int32_t adCode_) {
    adCode = adCode_;
    if (!routes) SetReferences();
    // The revive timer stops and fills up while a video is on its way.
    if (RewardRoutes* r = routes.Get()) r->Request(adCode);
    RewardedVideoNetwork* network = Network();
    if (!network) {
        Answered(adCode, VideoResult{VideoOutcome::FailedToLoad, "no video network"});
        return;
    }
    Ref<AdManager> self(this);
    const int32_t code = adCode;
    network->Show(wheelID, [self, code](const VideoResult& result) {
        if (AdManager* m = self.Get()) m->Answered(code, result);
    });
}

void AdManager::Answered(int32_t code, const VideoResult& result) {
    // The table of the screen that is up now: the one of the request may have gone.
    if (!routes) SetReferences();
    RewardRoutes* r = routes.Get();
    if (result.Earned()) {
        Log::Info("Reward Earned!");
        if (r) r->Grant(code);
    } else if (result.Failed()) {
        Log::Warn("Code {} is answered as a failed video: {}", code, result.message);
        if (r) r->Fail(code);
    }
    // A skipped video pays nothing and says nothing.
}

}  // namespace velmora
