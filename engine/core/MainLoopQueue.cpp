/*
 * Swaps the posted batch out under the lock and runs it unlocked, so that work can call Post
 * without deadlocking.
 */
#include "engine/core/MainLoopQueue.h"

#include <utility>

namespace velmora {

void MainLoopQueue::Post(Work work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

size_t MainLoopQueue::RunPending() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    const size_t n = running_.size();
    for (Work& w : running_) w();
    // Destroys the captured state but keeps the capacity for a later swap.
    running_.clear();
    return n;
}

size_t MainLoopQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace velmora
