/*
 * Runs delayed jobs one at a time on a single worker. After() stores each job under mutex_ with
 * its due time and a running number, then wakes Run(), which picks the earliest and sleeps until
 * it is due. Stop() is final: stopping_ is never reset, so later jobs are dropped.
 */
#include "platform/ads/AdThread.h"

#include <algorithm>
#include <utility>

namespace velmora {

AdThread::AdThread() = default;

AdThread::~AdThread() {
    Stop();
}

void AdThread::After(double seconds, std::function<void()> job) {
    const auto wait = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back({Clock::now() + wait, nextOrder_++, std::move(job)});
        // The thread starts with the first job: a network nobody asks keeps none.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void AdThread::Stop() {
    bool started = false;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        started = worker_.joinable();
    }
    wake_.notify_one();
    // Joined after the lock is released, because Run() needs mutex_ to leave its loop. A job that
    // calls Stop() is on the worker itself, which cannot join itself.
    if (started && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void AdThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // A new job also ends this wait, so one due in 1 s overtakes one due in 3 s.
            wake_.wait_until(lock, next->due);
            continue;
        }
        // Taken out before unlocking: After() may grow jobs_ meanwhile and invalidate `next`.
        std::function<void()> work = std::move(next->work);
        jobs_.erase(next);
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace velmora
