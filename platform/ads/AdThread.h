#pragma once
// AdThread: a local ad network's own thread. Jobs wait their delay on the machine's steady clock
// and run one at a time, earliest first (in the order asked for when due together), off the
// game's main loop, as a phone's ad library calls back. The thread starts with the first job, so
// the game's start (its window opening while no other thread runs) does not pay for it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/AdDispatch.h"

namespace velmora {

class AdThread : public AdDispatch {
  public:
    AdThread();
    ~AdThread() override;
    AdThread(const AdThread&) = delete;
    AdThread& operator=(const AdThread&) = delete;

    void After(double seconds, std::function<void()> job) override;
    // Drops the jobs still waiting and joins the thread.
    void Stop() override;

  private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // started by the first job, under mutex_
};

}  // namespace velmora
