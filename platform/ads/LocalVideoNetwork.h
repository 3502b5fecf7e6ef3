#pragma once
// LocalVideoNetwork: the game's own video network. Once initialised it shows a placement after the
// script's delay, or answers with an error, a failed or skipped finish, or nothing at all; its
// listener hears from the network's side: a thread of its own in the game.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/VideoAdClient.h"

namespace velmora {

class LocalVideoNetwork : public LocalAdNetwork<VideoAdClient> {
  public:
    LocalVideoNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch);
    ~LocalVideoNetwork() override;

    void AddListener(VideoAdListener listener) override;
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_.load(); }
    void Show(const std::string& placementId) override;

    int initializeCount() const { return initializeCount_.load(); }
    int shows() const { return shows_.load(); }  // placements asked for
    bool testMode() const { return testMode_.load(); }

  private:
    VideoAdListener Listener() const;

    mutable std::mutex listenerMutex_;
    VideoAdListener listener_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> testMode_{false};
    std::atomic<int> initializeCount_{0};
    std::atomic<int> shows_{0};
};

}  // namespace velmora
