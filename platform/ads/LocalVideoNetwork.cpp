/*
 * Answers each placement from a script, through one shared listener. Show() queues a job that
 * checks initialisation, then reports a failure or plays the video and reports its finish. The
 * listener is copied under its mutex before each use, so callbacks run unlocked and may call back
 * into the network.
 */
#include "platform/ads/LocalVideoNetwork.h"

#include <utility>

namespace velmora {

LocalVideoNetwork::LocalVideoNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch)
    : LocalAdNetwork("Video network", script, std::move(dispatch)) {}

LocalVideoNetwork::~LocalVideoNetwork() {
    StopDispatch();
}

void LocalVideoNetwork::AddListener(VideoAdListener listener) {
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

VideoAdListener LocalVideoNetwork::Listener() const {
    std::lock_guard lock(listenerMutex_);
    return listener_;
}

void LocalVideoNetwork::Initialize(const std::string& /*gameId*/, bool testMode) {
    // Stored before initialized_, so a thread that sees the network initialised also sees this
    // mode.
    testMode_.store(testMode);
    initialized_.store(true);
    ++initializeCount_;
}

void LocalVideoNetwork::Show(const std::string& placementId) {
    ++shows_;
    const AdScript script = this->script();
    After(script.delaySeconds, [this, script, placementId] {
        const VideoAdListener l = Listener();
        auto call = [](const auto& f, const auto&... args) {
            if (f) f(args...);
        };
        // Checked after the delay: with a delay of 2 s, an Initialize() 1 s after the request is
        // still in time.
        if (!IsInitialized()) {
            call(l.error, std::string("the network is not initialised"));
            return;
        }
        switch (script.answer) {
            case AdAnswer::NoAnswer:
                return;
            case AdAnswer::FailToLoad:
                call(l.error, "no video for the placement " + placementId);
                return;
            case AdAnswer::FailToShow:
                // Reported through finish, not error, and without ready or start.
                call(l.finish, placementId, ShowResult::Failed);
                return;
            case AdAnswer::Complete:
            case AdAnswer::Skip:
                break;
        }
        call(l.ready, placementId);
        call(l.start, placementId);
        PlayVideo(script, [this, placementId](bool watched) {
            // Fetched again, so a listener replaced during the video gets the finish.
            const VideoAdListener l = Listener();
            if (l.finish)
                l.finish(placementId, watched ? ShowResult::Finished : ShowResult::Skipped);
        });
    });
}

}  // namespace velmora
