#pragma once
// AdManager: the rewarded videos of the primary network. A request names its reward code; the
// network's answer comes back as an outcome on the main loop, and the screen's reward table
// (RewardRoutes) says what the code grants or does on failure. Until the networks are linked the
// primary network is a stand-in that answers every request as a video that failed to load, so
// every feature that offers a video already shows its refusal.
//
// One instance lives for the whole app: it survives returns to the title (the copy a reloaded
// screen brings is turned away) and finds the new screen's table in SetReferences.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class RewardRoutes;
class RewardedVideoNetwork;
class VideoAdsManager;
struct VideoResult;

class AdManager : public Component {
  public:
    int32_t adCode = 0;  // the code of the request in progress
    // The primary network's ad unit every rewarded request plays (a setting of the account).
    std::string wheelID;

    void SetReferences();
    void ShowRewardedAd(int32_t adCode_);

    void Awake() override;

  private:
    RewardedVideoNetwork* Network();
    void Answered(int32_t code, const VideoResult& result);

    Ref<RewardRoutes> routes;
    Ref<VideoAdsManager> videoAdsManager;
    std::shared_ptr<RewardedVideoNetwork> network_;
};

}  // namespace velmora
