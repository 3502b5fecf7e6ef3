#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/NameTable.h"

namespace velmora {

namespace {
// Guards against a zero period turning one frame into an endless loop.
constexpr double kMinPeriod = 1e-4;
constexpr int kMaxFiresPerStep = 100000;
// Frame times add up in floating point; a timer due within this of now is due.
constexpr double kTolerance = 1e-6;
}  // namespace

void TimerQueue::Add(Component& owner, std::string_view name, float delay, float period,
                     std::function<void()> fn) {
    Timer t{Ref<Component>(&owner),
            &owner,
            InternName(name),
            clock_.time + std::max(0.0f, delay),
            period < 0 ? -1.0 : std::max<double>(period, kMinPeriod),
            nextSeq_++,
            fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr};
    earliestDue_ = std::min(earliestDue_, t.due);
    timers_.push_back(std::move(t));
}

void TimerQueue::Cancel(const Component& owner, std::string_view name) {
    for (auto& t : timers_)
        if (t.ownerRaw == &owner && t.name == name) t.cancelled = anyCancelled_ = true;
}

void TimerQueue::CancelAll(const Component& owner) {
    for (auto& t : timers_)
        if (t.ownerRaw == &owner) t.cancelled = anyCancelled_ = true;
}

bool TimerQueue::IsInvoking(const Component& owner, std::string_view name) const {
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
    const double now = clock_.time + kTolerance;
    if (earliestDue_ > now && !anyCancelled_) return;
    stepping_ = true;
    // Fire in order of due time (ties: the one added first). A pass collects what is due; a
    // repeating timer that is due again after firing (a long frame) goes round once more.
    for (int pass = 0; pass < kMaxFiresPerStep; ++pass) {
        due_.clear();
        for (size_t i = 0; i < timers_.size(); ++i)
            if (!timers_[i].cancelled && timers_[i].due <= now)
                due_.push_back({timers_[i].due, timers_[i].seq});
        if (due_.empty()) break;
        std::sort(due_.begin(), due_.end());
        for (const auto& [when, seq] : due_) {
            // Find by sequence number: callbacks may have added timers and moved the vector, but
            // timers stay in the order they were added.
            auto it = std::lower_bound(timers_.begin(), timers_.end(), seq,
                                       [](const Timer& t, uint64_t s) { return t.seq < s; });
            if (it != timers_.end() && it->seq == seq && !it->cancelled && it->due == when)
                Fire(*it);
        }
    }
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
        timers_.end());
    anyCancelled_ = false;
    earliestDue_ = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_) earliestDue_ = std::min(earliestDue_, t.due);
    stepping_ = false;
}

}  // namespace velmora
