#pragma once
// VideoAdsManager: the rewarded videos of the video network, the one a failed primary request
// falls through to. For now it binds to the current screen and holds its network; its videos
// come with the ads work, paying through the screen's reward table (RewardRoutes) like the
// AdManager. One instance lives for the whole app, like the AdManager.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class AdManager;
class RewardRoutes;
class RewardedVideoNetwork;

class VideoAdsManager : public Component {
  public:
    void SetReferences();

    void Awake() override;

  private:
    RewardedVideoNetwork* Network();

    Ref<AdManager> adMan;
    Ref<RewardRoutes> routes;
    std::shared_ptr<RewardedVideoNetwork> network_;
};

}  // namespace velmora
