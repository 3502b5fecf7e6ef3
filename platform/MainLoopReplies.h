#pragma once
// MainLoopReplies: how an outside service tells the game what became of a request. Every answer
// is a value handed to a reply function, and every reply runs on the game's main loop: a service
// that answers at once (a stand-in, a test double) calls it directly, one whose client library
// answers from its own thread posts it through the main-loop hand-off the game binds at start.
// So a manager never locks anything and reads no flag written by another thread.
#include <functional>
#include <mutex>
#include <utility>

#include "engine/core/MainLoopQueue.h"

namespace velmora {

class MainLoopReplies {
  public:
    virtual ~MainLoopReplies() = default;
    // The queue of the game's main loop; lives as long as the scene, through reloads. Binding
    // null (as the scene goes) waits for a post under way on another thread, so none reaches the
    // queue afterwards.
    void BindMainLoop(MainLoopQueue* loop) {
        std::lock_guard lock(loopMutex_);
        loop_ = loop;
    }

  protected:
    // For answers that come from another thread: runs `reply` at the next frame's hand-off, or
    // at once while no loop is bound (a service used on its own, in a test).
    void ReplyFromOtherThread(std::function<void()> reply) {
        if (!PostToMainLoop(reply)) reply();
    }
    // Hands `work` to the main loop; false (and `work` left as it was) while none is bound.
    bool PostToMainLoop(std::function<void()>& work) {
        std::lock_guard lock(loopMutex_);
        if (!loop_) return false;
        loop_->Post(std::move(work));
        return true;
    }

  private:
    std::mutex loopMutex_;
    MainLoopQueue* loop_ = nullptr;
};

}  // namespace velmora
