#pragma once
// VideoAdsManager: the rewarded videos of the video network, the one a failed primary request
// (or a fallback request that finds nothing) moves to. Its listener hears from the network's own
// thread and only sets flags; the per-frame poll pays a watched video's reward and answers a
// failed one with the feature's refusal, through the screen's reward table (RewardRoutes). A
// skipped video does neither: the blocker goes with the ad manager's timeout.
//
// One instance lives for the whole app, like the AdManager.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/OffLoopTarget.h"

namespace velmora {

class AdManager;
class RewardRoutes;
class VideoAdClient;
enum class ShowResult;

class VideoAdsManager : public Component {
  public:
    VideoAdsManager();

    std::string gameID;                // the network's game id (the account's setting)
    bool testMode = true;              // handed to the network's initialisation
    std::string myPlacementId;         // the placement every request shows
    std::atomic<int32_t> rewardId{0};  // the code of the video in progress
    // By reward code: the video was watched / did not play. Index 0 is unused.
    std::array<std::atomic<bool>, 5> isVideoFinished{}, isVideoFailed{};

    void ShowRewardedAd(int32_t id);
    void SetReferences();
    void CheckInitialization();
    void ClearBlocker();
    void CallRevive();

    // The listener's callbacks, on the network's thread.
    void OnVideoFinish(const std::string& placementId, ShowResult result);
    void OnVideoError(const std::string& message);
    void OnVideoStart(const std::string& placementId);
    void OnVideoReady(const std::string& placementId);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    VideoAdClient* Network();
    void Flag(std::array<std::atomic<bool>, 5>& flags);
    // The first code set in `flags`, cleared; 0 when none is.
    int32_t TakeFirst(std::array<std::atomic<bool>, 5>& flags);

    Ref<AdManager> adMan;
    Ref<RewardRoutes> routes;
    std::shared_ptr<VideoAdClient> network_;
    OffLoopTarget<VideoAdsManager> target_;
    std::atomic<bool> savePending_{false};  // a watched video's save, made on the main loop
};

}  // namespace velmora
