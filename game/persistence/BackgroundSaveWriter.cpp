#include "game/persistence/BackgroundSaveWriter.h"

#include "platform/files/SystemStorage.h"

// A browser page without worker threads writes each record as it is handed over, on the main
// loop: the page's file system is memory, so a write costs microseconds there, and what makes it
// last (copying the data folder back to the browser's storage) runs in the background by itself.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define VELMORA_SAVE_THREAD 0
#else
#define VELMORA_SAVE_THREAD 1
#endif

namespace velmora {

BackgroundSaveWriter::BackgroundSaveWriter(SaveStore& store, Report report)
    : store_(store), report_(std::move(report)) {}

BackgroundSaveWriter::~BackgroundSaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // The thread writes what is waiting before it stops.
    if (thread_.joinable()) thread_.join();
}

void BackgroundSaveWriter::Submit(std::vector<uint8_t>& bytes) {
    if (!VELMORA_SAVE_THREAD) {
        writing_.swap(bytes);
        Write();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_.swap(bytes);
        hasWaiting_ = true;
        // The thread starts with the first record: the game's start runs without it.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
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

void BackgroundSaveWriter::Write() {
    const SaveStore::WriteResult result = store_.WriteEncoded(writing_);
    if (result.ok) PersistDataFolder();
    if (report_) report_(result);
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
        Write();
        lock.lock();
        busy_ = false;
        if (!hasWaiting_) idle_.notify_all();
    }
}

}  // namespace velmora
