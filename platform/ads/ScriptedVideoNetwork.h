#pragma once
// ScriptedVideoNetwork: a video network whose outcome is told to it. It answers every request
// at once with `outcome`, or, with `answerAtOnce` off, holds the reply until Answer() (a video
// that is still playing, or a network that never answers). It stands in for the networks until
// they are linked (answering every request as a video that failed to load) and serves the tests
// and the simulation.
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/RewardedVideoNetwork.h"

namespace velmora {

class ScriptedVideoNetwork : public RewardedVideoNetwork {
  public:
    VideoResult outcome{VideoOutcome::FailedToLoad, "no video network is linked"};
    bool answerAtOnce = true;
    bool initialized = false;
    int initializeCount = 0;
    std::vector<std::string> shown;  // the placements asked for, oldest first

    void Initialize() override {
        initialized = true;
        ++initializeCount;
    }
    bool IsInitialized() const override { return initialized; }
    void Show(const std::string& placement, Reply reply) override {
        shown.push_back(placement);
        if (answerAtOnce)
            reply(outcome);
        else
            held_.push_back(std::move(reply));
    }
    // Answers the held requests, oldest first, with `result`. False when none was held.
    bool Answer(const VideoResult& result) {
        std::vector<Reply> held;
        held.swap(held_);
        for (Reply& r : held) r(result);
        return !held.empty();
    }
    size_t heldCount() const { return held_.size(); }

  private:
    std::vector<Reply> held_;
};

}  // namespace velmora
