#pragma once
// LocalAdNetwork: what the game's three local networks share: a name shown over their videos,
// the script of what they do with a request (AdScript), and where they work and call back from
// (AdDispatch: a thread of their own in the game). A video plays on the screen's player when one
// is hung, else unseen, for its length, on the network's side.
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/ads/AdDispatch.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdScript.h"

namespace velmora {

template <class Client>
class LocalAdNetwork : public Client {
  public:
    const std::string& name() const { return name_; }
    // What the next requests do; those under way keep the script they began with.
    void SetScript(const AdScript& script) {
        std::lock_guard lock(scriptMutex_);
        script_ = script;
    }
    AdScript script() const {
        std::lock_guard lock(scriptMutex_);
        return script_;
    }

  protected:
    LocalAdNetwork(std::string name, AdScript script, std::unique_ptr<AdDispatch> dispatch)
        : name_(std::move(name)), script_(script), dispatch_(std::move(dispatch)) {}
    // Every subclass stops the dispatch first thing in its own destructor, so no job runs on a
    // network that is half gone.
    ~LocalAdNetwork() override = default;
    void StopDispatch() { dispatch_->Stop(); }

    void After(double seconds, std::function<void()> job) {
        dispatch_->After(seconds, std::move(job));
    }

    // Plays a video as `script` says; `ended` runs on the network's side once, with whether it
    // was watched to its end.
    void PlayVideo(const AdScript& script, std::function<void(bool watched)> ended) {
        auto unseen = [this, script, ended] {
            After(script.videoSeconds, [script, ended] { ended(script.answer != AdAnswer::Skip); });
        };
        std::function<void()> onMainLoop = [this, script, ended, unseen] {
            if (!this->player()) {
                unseen();
                return;
            }
            VideoShowing showing{name_, script.videoSeconds, -1};
            if (script.answer == AdAnswer::Skip)
                showing.closesItselfAfter = script.videoSeconds / 3;
            this->player()(showing, [this, ended](bool watched) {
                After(0, [ended, watched] { ended(watched); });
            });
        };
        if (!this->PostToMainLoop(onMainLoop)) unseen();
    }

  private:
    const std::string name_;
    mutable std::mutex scriptMutex_;
    AdScript script_;
    std::unique_ptr<AdDispatch> dispatch_;
};

}  // namespace velmora
