#pragma once
// RewardedVideoNetwork: one network that plays rewarded videos (the primary network, the video
// network and the fallback network are each one of these). The game asks for a video and hears
// what became of it as one outcome; it never learns how the network works.
#include <functional>
#include <string>

#include "platform/MainLoopReplies.h"

namespace velmora {

enum class VideoOutcome {
    Finished,      // watched to the end: the reward is earned
    Skipped,       // closed before the end: nothing is paid, nothing is said
    FailedToLoad,  // no video came
    FailedToShow,  // a video came but could not play
};

struct VideoResult {
    VideoOutcome outcome = VideoOutcome::FailedToLoad;
    std::string message;  // the network's own words, for the log

    bool Earned() const { return outcome == VideoOutcome::Finished; }
    bool Failed() const {
        return outcome == VideoOutcome::FailedToLoad || outcome == VideoOutcome::FailedToShow;
    }
};

class RewardedVideoNetwork : public MainLoopReplies {
  public:
    using Reply = std::function<void(const VideoResult&)>;

    // Sets the network up with its account (a setting of the implementation); asked again now
    // and then, so it must be harmless to repeat.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Plays a video of the placement (ad unit, location). `reply` runs on the main loop once,
    // with the outcome; a network that never answers never calls it (the game's timeout clears
    // what waits for it).
    virtual void Show(const std::string& placement, Reply reply) = 0;
};

}  // namespace velmora
