#pragma once
// LocalFallbackNetwork: the game's own fallback network. It caches a video for a location after
// the script's delay (or fails to, or never answers), plays a cached one once, and delivers its
// callbacks on the game's main loop.
#include <memory>
#include <set>
#include <string>

#include "platform/ads/FallbackAdClient.h"
#include "platform/ads/LocalAdNetwork.h"

namespace velmora {

class LocalFallbackNetwork : public LocalAdNetwork<FallbackAdClient> {
  public:
    LocalFallbackNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch);
    ~LocalFallbackNetwork() override;

    void Subscribe(FallbackAdEvents events) override { events_ = std::move(events); }
    void Unsubscribe() override { events_ = {}; }
    bool HasRewardedVideo(const std::string& location) const override {
        return cached_.count(location) > 0;
    }
    void ShowRewardedVideo(const std::string& location) override;
    void CacheRewardedVideo(const std::string& location) override;

    // What was asked of it (main loop only).
    int caches() const { return caches_; }
    int shows() const { return shows_; }

  private:
    int caches_ = 0, shows_ = 0;
    // Runs `what` with the events on the main loop (at once while none is bound).
    void Deliver(std::function<void(LocalFallbackNetwork&)> what);

    // Main loop only.
    FallbackAdEvents events_;
    std::set<std::string> cached_;
};

}  // namespace velmora
