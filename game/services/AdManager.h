#pragma once
// AdManager: the rewarded videos, and their first network. A request (ShowRewardedAd, from
// GameManager::RewardedCode) goes to the primary network while it has never failed, else to the
// fallback network; a primary request that fails moves to the video network. The primary
// network's events come from its own thread: they only set flags, and the per-frame poll pays a
// watched video's reward through the screen's reward table (RewardRoutes), one a frame, lowest
// code first. Whatever the networks do, the blocker goes at most five seconds after the request.
//
// One instance lives for the whole app: it survives returns to the title (the copy a reloaded
// screen brings is turned away) and finds the new screen's table in SetReferences.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/OffLoopTarget.h"

namespace velmora {

class FallbackAdManager;
class PrimaryAdClient;
class RewardRoutes;
class RewardedAd;
class VideoAdsManager;

class AdManager : public Component {
  public:
    AdManager();

    // The primary network's rewarded ad of the request in progress (a new one each request).
    std::shared_ptr<RewardedAd> rewardedAd;
    std::atomic<int32_t> adCode{0};  // the code of the request in progress
    int32_t timeoutSeconds = 0;      // seconds the timeout countdown has counted
    // The primary network's application id and the ad unit every rewarded request plays, and the
    // test device its requests name (the account's settings).
    std::string appID, wheelID, testDevice;
    // Set once the primary network has failed to load or show: from then on, for the life of the
    // app, requests go to the fallback network.
    std::atomic<bool> primaryAdFailed{false};
    // By reward code: the primary network said the player earned the reward. Index 0 is unused.
    std::array<std::atomic<bool>, 5> isVideoFinished{};

    void ShowRewardedAd(int32_t adCode_);
    void SetReferences();
    void CheckInitialization();
    // Takes the blocker down and stops the timeout countdown.
    void ClearBlocker();

    // The primary network's events, on its thread.
    void HandleRewardedAdLoaded(RewardedAd& loaded);
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Routine LoadRewardedAd();
    Routine TimeoutCountdown();
    PrimaryAdClient* Network();
    void PrimaryFailed();
    void PayOut();

    Ref<RewardRoutes> routes;
    Ref<VideoAdsManager> videoAdsManager;
    Ref<FallbackAdManager> fallbackAdManager;
    std::shared_ptr<PrimaryAdClient> network_;
    OffLoopTarget<AdManager> target_;
    // A failed primary request waiting for the frame to move it to the video network: the video
    // network is driven from the main loop only.
    std::atomic<bool> movesToVideo_{false};
    RoutineId timeout_ = 0, load_ = 0;
};

}  // namespace velmora
