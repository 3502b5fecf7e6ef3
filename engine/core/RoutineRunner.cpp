/*
 * Owns the coroutine frames from Start until they finish or are stopped, and resumes each one when
 * its wait is over. Start and Step raise depth_ around a resume, so a Stop called from inside a
 * routine only marks its entry; the frame is destroyed by a later sweep.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace velmora {

RoutineRunner::~RoutineRunner() {
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    // Needed before the first resume: the awaiters add their wait to this clock's time, and
    // without it would count from 0.
    h.promise().clock = &clock_;
    RoutineId id = nextId_++;
    routines_.push_back({id, Ref<Component>(&owner), &owner, h});
    // Runs synchronously up to its first wait, like any call.
    ++depth_;
    h.resume();
    --depth_;
    if (depth_ == 0) Sweep();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : routines_)
        if (e.id == id) e.stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& e : routines_)
        if (e.ownerRaw == &owner) e.stopped = true;
    if (depth_ == 0) Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (auto& e : routines_)
        if (e.id == id && !e.stopped && !e.handle.done()) return true;
    return false;
}

bool RoutineRunner::Ready(const Entry& e) const {
    const auto& p = e.handle.promise();
    switch (p.wait) {
        case WaitKind::None: return true;
        // Frame times add up in floating point: a wait due within a microsecond is over.
        case WaitKind::GameTime: return clock_.time + 1e-6 >= p.until;
        case WaitKind::RealTime: return clock_.realtimeSinceStartup + 1e-6 >= p.until;
        case WaitKind::NextFrame: return clock_.frameCount >= p.resumeFrame;
        case WaitKind::Until: return p.predicate(p.predicateState);
    }
    return true;
}

void RoutineRunner::Step() {
    ++depth_;
    // While depth_ is above 0 entries are only appended, so the first n indices stay valid even if
    // the vector reallocates.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = routines_[i];
        if (e.stopped || e.handle.done()) continue;
        Component* owner = e.owner.Get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        if (!Ready(e)) continue;
        // Cleared before the resume, because the routine sets its next wait while it runs.
        e.handle.promise().wait = WaitKind::None;
        Routine::Handle h = e.handle;  // the vector may grow while it runs
        h.resume();
    }
    --depth_;
    Sweep();
}

void RoutineRunner::Sweep() {
    auto dead = [](Entry& e) {
        if (!e.stopped && !e.handle.done()) return false;
        // remove_if tests each entry exactly once, so each frame is destroyed once.
        e.handle.destroy();
        return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

}  // namespace velmora
