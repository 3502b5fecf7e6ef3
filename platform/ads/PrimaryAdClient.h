#pragma once
// PrimaryAdClient: the primary rewarded-video network, the first every request goes to. A request
// is a rewarded-ad object of its own: the game subscribes its six events, loads it with a request
// that names the test device, and asks it to show. The events come from the network's own thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace velmora {

// The events of one rewarded ad. They may come from a thread of the network's own, never
// together: each handler must only set what the game's frame reads (atomics).
struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
};

// A load request: the one registered test device it names (the account's setting).
struct AdRequest {
    std::string testDevice;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    // Before LoadAd, on the main loop.
    virtual void Subscribe(RewardedAdEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // From any thread. Asked while nothing is loaded yet (or again once the video has begun) it
    // does nothing and fails nothing: the loaded event is the moment to ask again.
    virtual void Show() = 0;
};

class PrimaryAdClient : public AdNetwork {
  public:
    // Harmless to repeat: the game asks again now and then.
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace velmora
