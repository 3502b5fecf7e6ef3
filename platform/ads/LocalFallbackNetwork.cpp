/*
 * Plays the fallback network from a script. Caching waits on the dispatch and then records the
 * location; showing takes that record and plays the video. Both report through Deliver(), which
 * keeps cached_ and events_ on the main loop, so neither needs a lock.
 */
#include "platform/ads/LocalFallbackNetwork.h"

#include <utility>

namespace velmora {

namespace {

template <class F, class... Args>
void Call(const F& f, const Args&... args) {
    if (f) f(args...);
}

}  // namespace

LocalFallbackNetwork::LocalFallbackNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch)
    : LocalAdNetwork("Fallback network", script, std::move(dispatch)) {}

LocalFallbackNetwork::~LocalFallbackNetwork() {
    StopDispatch();
}

void LocalFallbackNetwork::Deliver(std::function<void(LocalFallbackNetwork&)> what) {
    ReplyFromOtherThread([this, what = std::move(what)] { what(*this); });
}

void LocalFallbackNetwork::CacheRewardedVideo(const std::string& location) {
    ++caches_;
    // Copied now, so a later SetScript() does not change this request.
    const AdScript script = this->script();
    After(script.delaySeconds, [this, script, location] {
        if (script.answer == AdAnswer::NoAnswer) return;
        Deliver([script, location](LocalFallbackNetwork& n) {
            if (script.answer == AdAnswer::FailToLoad) {
                Call(n.events_.failedToLoad, location, std::string("no video to cache"));
                return;
            }
            n.cached_.insert(location);
            Call(n.events_.cached, location);
        });
    });
}

void LocalFallbackNetwork::ShowRewardedVideo(const std::string& location) {
    ++shows_;
    // Erasing both tests for the video and uses it up, even when the script then fails or stays
    // silent. Locations form a set, so caching one twice before a show still gives a single
    // showing.
    if (cached_.erase(location) == 0) {
        Deliver([location](LocalFallbackNetwork& n) {
            Call(n.events_.failedToLoad, location, std::string("no video is cached here"));
        });
        return;
    }
    const AdScript script = this->script();
    if (script.answer == AdAnswer::NoAnswer) return;
    if (script.answer == AdAnswer::FailToShow || script.answer == AdAnswer::FailToLoad) {
        // The network has one way to say a video did not come, shown or not.
        Deliver([location](LocalFallbackNetwork& n) {
            Call(n.events_.failedToLoad, location, std::string("the video could not be played"));
        });
        return;
    }
    // The end is reported on the network's side, hence the second trip through Deliver().
    PlayVideo(script, [this, location](bool watched) {
        Deliver([location, watched](LocalFallbackNetwork& n) {
            if (watched)
                Call(n.events_.completed, location, 1);
            else
                Call(n.events_.closed, location);
            // Follows either ending: a watched video gives completed then dismissed, a skipped one
            // closed then dismissed.
            Call(n.events_.dismissed, location);
        });
    });
}

}  // namespace velmora
