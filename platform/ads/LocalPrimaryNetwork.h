#pragma once
// LocalPrimaryNetwork: the game's own primary network. Each rewarded ad loads after the script's
// delay (or fails to, or never answers), plays once when shown after it has loaded, and sends its
// events from the network's side: a thread of its own in the game.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/PrimaryAdClient.h"

namespace velmora {

class LocalPrimaryNetwork : public LocalAdNetwork<PrimaryAdClient> {
  public:
    LocalPrimaryNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch);
    ~LocalPrimaryNetwork() override;

    void Initialize(const std::string& appId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // What the tests and the log read.
    bool initialized() const { return initialized_.load(); }
    int initializeCount() const { return initializeCount_.load(); }
    int adsCreated() const { return adsCreated_.load(); }

  private:
    class Ad;
    std::atomic<bool> initialized_{false};
    std::atomic<int> initializeCount_{0};
    std::atomic<int> adsCreated_{0};
};

}  // namespace velmora
