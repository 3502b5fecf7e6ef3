#pragma once
// FallbackAdClient: the network every request goes to once the primary one has failed. It plays a
// video it has cached for a location; asked for one it has not, it only caches it. Its five
// callbacks come on the game's main loop, so what they do needs no hand-over.
#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace velmora {

struct FallbackAdEvents {
    std::function<void(const std::string& location, const std::string& error)> failedToLoad;
    std::function<void(const std::string& location)> dismissed;
    std::function<void(const std::string& location)> closed;
    std::function<void(const std::string& location)> cached;
    std::function<void(const std::string& location, int reward)> completed;
};

class FallbackAdClient : public AdNetwork {
  public:
    // While the game listens; Unsubscribe drops what has not been delivered yet.
    virtual void Subscribe(FallbackAdEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual bool HasRewardedVideo(const std::string& location) const = 0;
    virtual void ShowRewardedVideo(const std::string& location) = 0;
    virtual void CacheRewardedVideo(const std::string& location) = 0;
};

}  // namespace velmora
