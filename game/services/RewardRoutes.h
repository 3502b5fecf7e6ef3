#pragma once
// RewardRoutes: the one table of what a rewarded video pays. A row per reward code (1 choco,
// 2 wheel spin, 3 revive, 4 doubled wapples) says what happens when a video is asked for with
// it, what a watched video grants and what a failed one does. The controllers that own those
// operations fill their rows when they start, each handler holding a Ref to its controller, so
// a row left by a screen that has gone does nothing. The ad managers, the fallback network and
// the offline answer all pay through it; none of them knows a code's meaning.
//
// Two more rows serve the ad managers, which know neither window nor save: the blocker (the
// loading screen over the game while a video is on its way) and the save after a watched video.
//
// The table belongs to the screen: each return to the title brings a new one, filled again by
// the new screen's controllers; the ad managers, which outlive the screen, look it up when they
// pay.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class RewardRoutes : public Component {
  public:
    static constexpr int32_t kCodes = 5;  // codes 1 to 4; 0 is never a reward

    template <class T>
    struct Route {
        // As a video is asked for, before any network answers (the revive timer stops).
        std::function<void(T&)> onRequest;
        std::function<void(T&)> grant;
        std::function<void(T&)> fail;
        // Whether the failure handler answers at once when the device is offline.
        bool failsOffline = true;
    };

    // Fills the row of `code` with `owner`'s handlers (a later fill of the row replaces it).
    template <class T>
    void Register(int32_t code, T& owner, Route<T> route) {
        if (!IsReward(code)) return;
        Ref<T> ref(&owner);
        auto bind = [ref](std::function<void(T&)> f) -> std::function<void()> {
            if (!f) return {};
            return [ref, f = std::move(f)] {
                if (T* t = ref.Get()) f(*t);
            };
        };
        rows_[static_cast<size_t>(code)] =
            Row{bind(std::move(route.onRequest)), bind(std::move(route.grant)),
                bind(std::move(route.fail)), route.failsOffline};
    }

    static bool IsReward(int32_t code) { return code >= 1 && code < kCodes; }
    // Whether some controller has filled the row of `code`.
    bool Has(int32_t code) const;

    // Each does what the row says; a code with no row (or no such handler) does nothing.
    void Request(int32_t code) const;
    void Grant(int32_t code) const;
    void Fail(int32_t code) const;
    // The device is offline: the request never reaches a network and the feature hears at once
    // that no video came (codes whose row says so).
    void AnswerOffline(int32_t code) const;

    // The blocker: `show(owner, true)` puts it up, `show(owner, false)` takes it down.
    template <class T>
    void SetBlocker(T& owner, std::function<void(T&, bool)> show) {
        Ref<T> ref(&owner);
        blocker_ = [ref, show = std::move(show)](bool up) {
            if (T* t = ref.Get()) show(*t, up);
        };
    }
    void ShowBlocker(bool up) const {
        if (blocker_) blocker_(up);
    }
    // The player's record written to disk.
    template <class T>
    void SetSave(T& owner, std::function<void(T&)> save) {
        Ref<T> ref(&owner);
        save_ = [ref, save = std::move(save)] {
            if (T* t = ref.Get()) save(*t);
        };
    }
    void SavePlayer() const {
        if (save_) save_();
    }

  private:
    struct Row {
        std::function<void()> onRequest, grant, fail;
        bool failsOffline = true;
    };
    std::array<Row, kCodes> rows_{};
    std::function<void(bool)> blocker_;
    std::function<void()> save_;
};

}  // namespace velmora
