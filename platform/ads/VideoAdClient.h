#pragma once
// VideoAdClient: the video network that a failed primary request falls through to. The game
// registers one listener, initialises the network with its game id and test-mode flag, and shows
// a placement; the listener hears from the network's own thread.
#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace velmora {

enum class ShowResult { Failed, Skipped, Finished };

// The listener's four callbacks; each may come from a thread of the network's own.
struct VideoAdListener {
    std::function<void(const std::string& placementId)> ready;
    std::function<void(const std::string& message)> error;
    std::function<void(const std::string& placementId)> start;
    std::function<void(const std::string& placementId, ShowResult result)> finish;
};

class VideoAdClient : public AdNetwork {
  public:
    // On the main loop, before Initialize.
    virtual void AddListener(VideoAdListener listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace velmora
