#pragma once
// FallbackAdManager: the rewarded videos of the fallback network, where every request goes once
// the primary network has failed. It shows the video the network has cached for the main menu,
// or, with none cached, only asks for one to be cached (that request shows nothing; a later one
// can). Its network calls back on the main loop, so a watched video pays at once, through the
// screen's reward table as it is at that moment; a video that does not come moves the request to
// the video network.
//
// One instance lives for the whole app, like the AdManager.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class FallbackAdClient;

class FallbackAdManager : public Component {
  public:
    // The location the game's videos are cached for.
    static constexpr const char* kMainMenu = "Main Menu";

    int32_t id = 0;  // the code of the video in progress

    void ShowRewardedAd(int32_t id_);

    // The network's callbacks, on the main loop.
    void DidFailToLoadRewardedVideo(const std::string& location, const std::string& error);
    void DidDismissRewardedVideo(const std::string& location);
    void DidCloseRewardedVideo(const std::string& location);
    void DidCacheRewardedVideo(const std::string& location);
    void DidCompleteRewardedVideo(const std::string& location, int reward);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    FallbackAdClient* Network();
    std::shared_ptr<FallbackAdClient> network_;
};

}  // namespace velmora
