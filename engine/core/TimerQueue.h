#pragma once
// Delayed and repeating calls by name, on game time. Each timer belongs to a component and calls
// either its own function or the component's handler of that name. Pausing the game does not stop
// timers; the game's timed operations test the pause flag themselves.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace velmora {

class Component;
class Clock;

class TimerQueue {
  public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {
        timers_.reserve(256);
        due_.reserve(256);
    }

    // period < 0: once.
    void Add(Component& owner, std::string_view name, float delay, float period,
             std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Fires every due timer in order of due time; a repeating timer catches up on missed periods.
    void Step();
    size_t count() const { return timers_.size(); }

  private:
    struct Timer {
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string_view name;  // the program's one copy of it (InternName)
        double due;
        double period;
        uint64_t seq;
        std::shared_ptr<const std::function<void()>> fn;  // shared: cheap to hold while it runs
        bool cancelled = false;
    };
    void Fire(Timer& t);

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::vector<std::pair<double, uint64_t>> due_;  // scratch, kept between frames
    uint64_t nextSeq_ = 0;
    bool stepping_ = false;
    // No timer falls due before this, and whether any was cancelled since the last full pass: a
    // frame with neither fires nothing and has nothing to clear, so it looks at no timer.
    double earliestDue_ = std::numeric_limits<double>::infinity();
    bool anyCancelled_ = false;
};

}  // namespace velmora
