/*
 * Plays a cached video or asks for one, and answers the network's callbacks. Those callbacks carry
 * a location but no reward code, so ShowRewardedAd keeps the code in id, and both the failure and
 * the completion handler read it from there. OnEnable subscribes the handlers and OnDisable
 * removes them, while OnDestroy releases the main loop that Network() bound.
 */
#include "game/services/FallbackAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/OutsideServices.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ads/FallbackAdClient.h"

namespace velmora {

void FallbackAdManager::Awake() {
    scene().KeepSingle(*this);
}

FallbackAdClient* FallbackAdManager::Network() {
    if (!network_)
        network_ = OutsideServices::BoundAdNetwork(scene(), &OutsideServices::fallbackAds);
    return network_.get();
}

void FallbackAdManager::OnEnable() {
    FallbackAdClient* n = Network();
    if (!n) return;
    // Delivered on the main loop, so a Ref is enough to know the manager is still there.
    Ref<FallbackAdManager> self(this);
    // Each callback goes through this check, so one that arrives after the manager is gone does
    // nothing.
    auto with = [self](auto f) {
        if (FallbackAdManager* m = self.Get()) f(*m);
    };
    n->Subscribe({
        .failedToLoad =
            [with](const std::string& l, const std::string& e) {
                with([&](FallbackAdManager& m) { m.DidFailToLoadRewardedVideo(l, e); });
            },
        .dismissed =
            [with](const std::string& l) {
                with([&](FallbackAdManager& m) { m.DidDismissRewardedVideo(l); });
            },
        .closed =
            [with](const std::string& l) {
                with([&](FallbackAdManager& m) { m.DidCloseRewardedVideo(l); });
            },
        .cached =
            [with](const std::string& l) {
                with([&](FallbackAdManager& m) { m.DidCacheRewardedVideo(l); });
            },
        .completed =
            [with](const std::string& l, int reward) {
                with([&](FallbackAdManager& m) { m.DidCompleteRewardedVideo(l, reward); });
            },
    });
}

void FallbackAdManager::OnDisable() {
    // Uses network_ directly, so disabling never looks up and binds a client just to unsubscribe
    // from it.
    if (network_) network_->Unsubscribe();
}

void FallbackAdManager::OnDestroy() {
    if (network_) network_->BindMainLoop(nullptr);
}

void FallbackAdManager::ShowRewardedAd(int32_t id_) {
    // Stored before the network is asked for anything, so a callback made during the calls below
    // already sees the new code.
    id = id_;
    FallbackAdClient* n = Network();
    if (!n) return;
    if (n->HasRewardedVideo(kMainMenu))
        n->ShowRewardedVideo(kMainMenu);
    else
        n->CacheRewardedVideo(kMainMenu);
}

void FallbackAdManager::DidFailToLoadRewardedVideo(const std::string& /*location*/,
                                                   const std::string& error) {
    // Hands on the stored code, so a video from the other network is asked for with the same
    // reward.
    if (VideoAdsManager* v = scene().Find<VideoAdsManager>(true)) v->ShowRewardedAd(id);
    Log::Info("{}", error);
}

void FallbackAdManager::DidDismissRewardedVideo(const std::string& /*location*/) {
    Log::Info("Video Dismissed");
}

void FallbackAdManager::DidCloseRewardedVideo(const std::string& /*location*/) {
    Log::Info("Video Closed");
}

// Caching does not start playback: the video waits until a later ShowRewardedAd finds it with
// HasRewardedVideo.
void FallbackAdManager::DidCacheRewardedVideo(const std::string& /*location*/) {}

// The network's own reward amount is ignored; the row for id decides what is paid. With id still
// 0, Grant does nothing.
void FallbackAdManager::DidCompleteRewardedVideo(const std::string& /*location*/, int /*reward*/) {
    Log::Info("Video Completed");
    // The screen that is up now, looked up at this moment: no poll, and the blocker stays.
    if (RewardRoutes* r = scene().Find<RewardRoutes>(true)) r->Grant(id);
}

}  // namespace velmora
