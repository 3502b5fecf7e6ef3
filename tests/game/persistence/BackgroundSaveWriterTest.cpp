// The save writer's own thread: records handed over while one is being written wait in one slot,
// a newer one replacing an older that has not begun, and Flush returns once the newest is on disk.
// (This file is also one of the thread-sanitizer build's tests.)
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "game/persistence/BackgroundSaveWriter.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/SaveWriter.h"
#include "tests/game/persistence/SaveTestSupport.h"
#include "tests/harness/TempFolder.h"

namespace velmora {
namespace {

TEST(BackgroundSaveWriter, ABurstOfSavesWritesTheFirstAndTheNewestAndFlushWaitsForIt) {
    test::TempFolder folder;
    PosixSaveFiles disk;
    auto slow = std::make_shared<FaultySaveFiles>(disk);
    slow->writeDelay = std::chrono::milliseconds(30);
    SaveStore store(folder.str(), slow);
    std::atomic<int> reports{0}, failures{0};
    {
        BackgroundSaveWriter idle(store, nullptr);  // no record: no thread, and nothing waits
        idle.Flush();
    }
    {
        BackgroundSaveWriter writer(store, [&](const SaveStore::WriteResult& r) {
            ++reports;
            if (!r.ok) ++failures;
        });
        for (int32_t wapples : {1, 2, 3, 4}) {
            std::vector<uint8_t> bytes = EncodeSave(test::SampleSave(wapples));
            writer.Submit(bytes);  // the first starts at once; the others wait in the one slot
        }
        writer.Flush();
        EXPECT_TRUE(writer.Idle());
        const SaveDecodeResult r = DecodeSave(test::ReadBytes(folder / "player.sdat"));
        ASSERT_TRUE(r.save);
        EXPECT_EQ(r.save->savedWapples, 4);
        // A burst costs at most two writes: one under way when the rest came, and the newest.
        EXPECT_GE(reports.load(), 1);
        EXPECT_LE(reports.load(), 2);

        std::vector<uint8_t> last = EncodeSave(test::SampleSave(5));
        writer.Submit(last);
    }  // the writer goes: it writes what it holds first
    EXPECT_EQ(DecodeSave(test::ReadBytes(folder / "player.sdat")).save->savedWapples, 5);
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace velmora
