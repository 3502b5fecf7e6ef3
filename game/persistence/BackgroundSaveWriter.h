#pragma once
// BackgroundSaveWriter: takes the disk off the frame. The game's main thread hands it the bytes
// of an encoded record; a thread of its own writes them durably through the save store (two
// flushes to the device, tens of milliseconds on a slow disk) while the frames go on. Bytes
// handed over while a write is under way wait in one slot: a newer record replaces an older one
// that has not been started, so a burst of saves costs at most two writes.
//
// Usage (SaveKeeper):
//   BackgroundSaveWriter writer(store, [](const SaveStore::WriteResult& r) { post r to the game });
//   writer.Submit(bytes);  // main thread; returns at once
//   writer.Flush();        // main thread; waits until every handed-over record is on disk
// The destructor flushes, then stops the thread. The report runs on the writer's thread. In a
// browser page without worker threads the record is written within Submit, and reported there.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/persistence/SaveStore.h"

namespace velmora {

class BackgroundSaveWriter {
  public:
    using Report = std::function<void(const SaveStore::WriteResult&)>;

    BackgroundSaveWriter(SaveStore& store, Report report);
    ~BackgroundSaveWriter();
    BackgroundSaveWriter(const BackgroundSaveWriter&) = delete;
    BackgroundSaveWriter& operator=(const BackgroundSaveWriter&) = delete;

    // Takes the bytes (swapping them with a spare buffer, so no allocation in the steady state).
    void Submit(std::vector<uint8_t>& bytes);
    // Waits until nothing is waiting and nothing is being written.
    void Flush();
    // Nothing waiting and nothing being written.
    bool Idle() const;

  private:
    void Run();
    // Writes writing_ and reports the outcome.
    void Write();

    SaveStore& store_;
    Report report_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<uint8_t> waiting_;
    std::vector<uint8_t> writing_;
    bool hasWaiting_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // started by the first Submit, under mutex_
};

}  // namespace velmora
