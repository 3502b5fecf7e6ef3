#pragma once
// MainLoopQueue: the one way for another thread (the save writer, the web client, an ad network,
// the game service) to hand work to the game. Post may be called from any thread; the work runs
// on the main thread at one fixed point of the frame (step 1 of Scene::Tick, after input and focus
// events and before any Start or Update), in the order it was posted.
//
// Posted work outlives nothing on its own: a function that touches a component must capture a
// Ref to it and check it, since the screen may have been reloaded between the post and the run.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora {

class MainLoopQueue {
public:
    using Work = std::function<void()>;

    // Thread-safe.
    void Post(Work work);
    // Main thread only: runs everything posted before the call. Work posted while it runs (by the
    // work itself or by another thread) waits for the next frame, so a task that re-posts itself
    // cannot hold the frame.
    size_t RunPending();
    // Thread-safe; for tests and for a last flush when the game exits.
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<Work> pending_;
    std::vector<Work> running_;  // reused between frames, so a quiet frame allocates nothing
};

}  // namespace velmora
