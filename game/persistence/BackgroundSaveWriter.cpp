#include "game/persistence/BackgroundSaveWriter.h"

namespace velmora {

BackgroundSaveWriter::BackgroundSaveWriter(SaveStore& store, Report report)
    : store_(store), report_(std::move(report)), thread_([this] { Run(); }) {}

BackgroundSaveWriter::~BackgroundSaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // The thread writes what is waiting before it stops.
    thread_.join();
}

void BackgroundSaveWriter::Submit(std::vector<uint8_t>& bytes) {
    {
        std::lock_guard lock(mutex_);
        waiting_.swap(bytes);
        hasWaiting_ = true;
    }
    wake_.notify_one();
}

void BackgroundSaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasWaiting_ && !busy_; });
}

bool BackgroundSaveWriter::Idle() const {
    std::lock_guard lock(mutex_);
    return !hasWaiting_ && !busy_;
}

void BackgroundSaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return hasWaiting_ || stop_; });
        if (!hasWaiting_) return;  // stopped, nothing left to write
        writing_.swap(waiting_);
        hasWaiting_ = false;
        busy_ = true;
        lock.unlock();
        const SaveStore::WriteResult result = store_.WriteEncoded(writing_);
        if (report_) report_(result);
        lock.lock();
        busy_ = false;
        if (!hasWaiting_) idle_.notify_all();
    }
}

}  // namespace velmora
