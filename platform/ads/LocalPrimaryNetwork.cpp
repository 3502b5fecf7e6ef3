/*
 * Carries one rewarded ad per request through its states. LoadAd() queues Answer(), which marks
 * the ad loaded or done and fires the matching event; Show() then plays the video and fires the
 * rest. mutex_ guards the state and the handlers, and is released before anything is queued or
 * fired.
 */
#include "platform/ads/LocalPrimaryNetwork.h"

#include <mutex>
#include <utility>

namespace velmora {

// One request: idle, then loading, loaded, showing, and done once it has answered for good.
class LocalPrimaryNetwork::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
  public:
    explicit Ad(LocalPrimaryNetwork& network) : network_(network) {}

    void Subscribe(RewardedAdEvents events) override {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }

    void LoadAd(const AdRequest& /*request*/) override {
        {
            std::lock_guard lock(mutex_);
            // One object serves one request: a second load is ignored, even after the ad is done.
            if (state_ != State::Idle) return;
            state_ = State::Loading;
            script_ = network_.script();
        }
        // The queued job holds the ad, so it lives until it has answered even if the game lets go
        // of it.
        auto self = shared_from_this();
        network_.After(script_.delaySeconds, [self] { self->Answer(); });
    }

    bool IsLoaded() const override {
        std::lock_guard lock(mutex_);
        return state_ == State::Loaded;
    }

    void Show() override {
        {
            std::lock_guard lock(mutex_);
            // Tested and changed under one lock, so two threads asking at once start one video.
            if (state_ != State::Loaded) return;
            state_ = State::Showing;
        }
        auto self = shared_from_this();
        if (script_.answer == AdAnswer::FailToShow) {
            network_.After(0, [self] {
                self->Finish();
                self->Fire(&RewardedAdEvents::failedToShow, "the video could not be played");
            });
            return;
        }
        // Queued before the video, so opening comes ahead of the closing events even when the
        // video's length is 0.
        network_.After(0, [self] { self->Fire(&RewardedAdEvents::opening); });
        network_.PlayVideo(script_, [self](bool watched) {
            self->Finish();
            // A watched video fires the reward and then closed; a skipped one fires closed alone.
            if (watched) self->Fire(&RewardedAdEvents::userEarnedReward);
            self->Fire(&RewardedAdEvents::closed);
        });
    }

  private:
    enum class State { Idle, Loading, Loaded, Showing, Done };

    // On the network's side, the script's delay after the load.
    void Answer() {
        switch (script_.answer) {
            case AdAnswer::NoAnswer:
                // The state stays Loading, so Show() keeps doing nothing.
                return;
            case AdAnswer::FailToLoad:
                Finish();
                Fire(&RewardedAdEvents::failedToLoad, "no video to show for this ad unit");
                return;
            // FailToShow loads like Complete and Skip do; it parts from them only in Show().
            default: {
                // The braces end this lock before Fire(), whose handler may call Show() and take
                // mutex_ again.
                std::lock_guard lock(mutex_);
                state_ = State::Loaded;
            }
                Fire(&RewardedAdEvents::loaded);
        }
    }

    void Finish() {
        std::lock_guard lock(mutex_);
        state_ = State::Done;
    }

    // The handlers are called without the lock: the loaded one asks to show at once.
    template <class... Args>
    void Fire(std::function<void(Args...)> RewardedAdEvents::*event,
              std::remove_cvref_t<Args>... args) {
        std::function<void(Args...)> handler;
        {
            std::lock_guard lock(mutex_);
            // Copied under the lock, so Subscribe() may replace the handlers while this one runs.
            handler = events_.*event;
        }
        if (handler) handler(args...);
    }

    // A plain reference: the network must outlive every LoadAd() and Show() call on the ad.
    LocalPrimaryNetwork& network_;
    mutable std::mutex mutex_;
    State state_ = State::Idle;
    AdScript script_;  // taken at the load; read only after it, on the network's side
    RewardedAdEvents events_;
};

LocalPrimaryNetwork::LocalPrimaryNetwork(AdScript script, std::unique_ptr<AdDispatch> dispatch)
    : LocalAdNetwork("Primary network", script, std::move(dispatch)) {}

LocalPrimaryNetwork::~LocalPrimaryNetwork() {
    StopDispatch();
}

void LocalPrimaryNetwork::Initialize(const std::string& /*appId*/) {
    initialized_.store(true);
    ++initializeCount_;
}

std::shared_ptr<RewardedAd> LocalPrimaryNetwork::CreateRewardedAd(const std::string& /*adUnitId*/) {
    ++adsCreated_;
    return std::make_shared<Ad>(*this);
}

}  // namespace velmora
