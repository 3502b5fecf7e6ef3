#pragma once
// OffLoopTarget: how a network's own thread reaches the ad manager that listens to it. The
// manager hands the network handlers that go through this; once it lets go (as it is destroyed)
// no handler reaches it any more, and one under way on the network's thread is waited for. The
// handlers only set the manager's atomic flags, which its per-frame poll pays out.
#include <memory>
#include <mutex>

namespace velmora {

template <class T>
class OffLoopTarget {
  public:
    explicit OffLoopTarget(T* target) : state_(std::make_shared<State>(target)) {}

    // Runs f(target) unless the target has let go. A handler may lead to another on the same
    // thread (an inline network answers at once), so the lock may be taken again there.
    template <class F>
    void With(F&& f) const {
        std::lock_guard lock(state_->mutex);
        if (state_->target) f(*state_->target);
    }
    void Release() const {
        std::lock_guard lock(state_->mutex);
        state_->target = nullptr;
    }

  private:
    struct State {
        explicit State(T* t) : target(t) {}
        std::recursive_mutex mutex;
        T* target;
    };
    std::shared_ptr<State> state_;
};

}  // namespace velmora
