#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace velmora {

namespace {
// Guards against a zero period turning one frame into an endless loop.
constexpr double kMinPeriod = 1e-4;
constexpr int kMaxFiresPerStep = 100000;
// Frame times add up in floating point; a timer due within this of now is due.
constexpr double kTolerance = 1e-6;
}  // namespace

void TimerQueue::Add(Component& owner, const std::string& name, float delay, float period,
                     std::function<void()> fn) {
    Timer t{Ref<Component>(&owner), &owner, name, clock_.time + std::max(0.0f, delay),
            period < 0 ? -1.0 : std::max<double>(period, kMinPeriod), nextSeq_++,
            fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr};
    timers_.push_back(std::move(t));
}

void TimerQueue::Cancel(const Component& owner, const std::string& name) {
    for (auto& t : timers_)
        if (t.ownerRaw == &owner && t.name == name) t.cancelled = true;
}

void TimerQueue::CancelAll(const Component& owner) {
    for (auto& t : timers_)
        if (t.ownerRaw == &owner) t.cancelled = true;
}

bool TimerQueue::IsInvoking(const Component& owner, const std::string& name) const {
    for (auto& t : timers_)
        if (!t.cancelled && t.ownerRaw == &owner && t.name == name) return true;
    return false;
}

void TimerQueue::Fire(Timer& t) {
    Component* owner = t.owner.Get();
    if (!owner) {
        t.cancelled = true;
        return;
    }
    if (t.period < 0) {
        t.cancelled = true;
    } else {
        t.due += t.period;
    }
    if (t.fn) {
        // Hold a share: the callback may add timers, which can move the vector.
        auto fn = t.fn;
        (*fn)();
    } else if (!owner->CallHandler(t.name)) {
        Log::Warn("No handler named {} on {}", t.name, owner->name());
    }
}

void TimerQueue::Step() {
    if (stepping_) return;
    stepping_ = true;
    const double now = clock_.time + kTolerance;
    for (int fired = 0; fired < kMaxFiresPerStep; ++fired) {
        // The earliest due timer; ties go to the one added first.
        size_t best = timers_.size();
        for (size_t i = 0; i < timers_.size(); ++i) {
            const Timer& t = timers_[i];
            if (t.cancelled || t.due > now) continue;
            if (best == timers_.size() || t.due < timers_[best].due ||
                (t.due == timers_[best].due && t.seq < timers_[best].seq))
                best = i;
        }
        if (best == timers_.size()) break;
        Fire(timers_[best]);
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                  timers_.end());
    stepping_ = false;
}

}  // namespace velmora
