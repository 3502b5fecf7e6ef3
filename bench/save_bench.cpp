// The save file: encoding and decoding a typical player record, and a durable save (temporary
// file, flush, backup, rename, folder flush) against a bare write and flush of the same bytes.
// The file benchmarks write to VELMORA_BENCH_DIR when set, else to a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/BackgroundSaveWriter.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/SaveWriter.h"

namespace velmora {
namespace {

// A player a few days in: 15 wafers, 3 quest slots, no version recorded yet.
Save TypicalSave() {
    Save s;
    s.savedIsFirstTimeOpened = true;
    s.savedIsTutorialCompleted = true;
    s.savedHighScoreRegular = 48210;
    s.savedMultiplier = 4;
    s.savedWapples = 3120;
    s.savedChoco = 7;
    s.savedCupcake = 12;
    s.savedHeadstartAmount = 1;
    s.savedDoubleWappleAmount = 2;
    s.savedMagnetLevel = 1;
    s.savedShieldLevel = 2;
    s.savedDoubleLevel = 1;
    s.savedMusicVolume = 0.8f;
    s.savedSfxVolume = 1.0f;
    s.savedGameMode = 1.0f;
    s.savedObtainedWafer = std::vector<bool>(15, false);
    (*s.savedObtainedWafer)[0] = true;
    s.savedAppStartTime = {639010008000000000, DateTimeKind::Utc};
    s.savedlastOnlineTime = {639010008000000000, DateTimeKind::Utc};
    s.savedIsTodayRewardEarned = true;
    s.savedDailyRewardDate = 3;
    s.savedLastClaimed = {639009900000000000, DateTimeKind::Utc};
    s.savedCachedChocoSliderValue = 120;
    s.savedCachedChocoAmount = 7;
    s.savedLastHRClaimed = {639009950000000000, DateTimeKind::Utc};
    s.savedProgressQuest = std::vector<int32_t>{40, 1200, 1};
    s.savedIsCompleted = std::vector<bool>{false, false, true};
    s.savedWaferEaten = 1;
    s.savedWappleSpent = 250;
    s.savedTimesOpened = 5;
    return s;
}

std::string BenchFolder() {
    const char* dir = std::getenv("VELMORA_BENCH_DIR");
    std::string tmpl = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                       "velmora-save-bench-XXXXXX";
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

void BM_EncodeTypical(benchmark::State& state) {
    const Save save = TypicalSave();
    std::vector<uint8_t> buffer;
    buffer.reserve(2048);
    for (auto _ : state) {
        EncodeSave(save, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_EncodeTypical);

void BM_DecodeTypical(benchmark::State& state) {
    const std::vector<uint8_t> bytes = EncodeSave(TypicalSave());
    for (auto _ : state) {
        SaveDecodeResult r = DecodeSave(bytes);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeTypical);

void BM_DurableSave(benchmark::State& state) {
    const std::string folder = BenchFolder();
    if (folder.empty()) return state.SkipWithError("no folder to write in");
    // The "Data Saved" line would go to the console on every save.
    Log::SetLevel("off");
    SaveStore store(folder);
    const Save save = TypicalSave();
    for (auto _ : state) {
        if (!store.Write(save).ok) return state.SkipWithError("save failed");
    }
    Log::SetLevel("info");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DurableSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareWriteAndFsync(benchmark::State& state) {
    const std::string folder = BenchFolder();
    if (folder.empty()) return state.SkipWithError("no folder to write in");
    PosixSaveFiles files;
    const std::vector<uint8_t> bytes = EncodeSave(TypicalSave());
    const std::string path = folder + "/player.sdat";
    for (auto _ : state) {
        if (!files.WriteSynced(path, bytes).Ok()) return state.SkipWithError("write failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareWriteAndFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a save costs the frame that asks for it, as the 99th percentile of single saves: `sync`
// is the durable write on the main thread (how the game saved before), `handed` is the encode
// and hand-over to the background writer (how it saves now) while the writer works on the disk.
// One save per 11 ms frame, so the writer is as busy as in a frame that saves every time.
void FrameSideSave(benchmark::State& state, bool handed) {
    const std::string folder = BenchFolder();
    if (folder.empty()) return state.SkipWithError("no folder to write in");
    Log::SetLevel("off");
    SaveStore store(folder);
    BackgroundSaveWriter writer(store, nullptr);
    const Save save = TypicalSave();
    std::vector<uint8_t> bytes;
    bytes.reserve(2048);
    std::vector<double> micros;
    micros.reserve(4096);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (handed) {
            EncodeSave(save, bytes);
            writer.Submit(bytes);
        } else if (!store.Write(save).ok) {
            return state.SkipWithError("save failed");
        }
        const auto took = Clock::now() - start;
        micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        state.PauseTiming();
        std::this_thread::sleep_until(start + std::chrono::microseconds(11111));
        state.ResumeTiming();
    }
    writer.Flush();
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["max_us"] = micros.back();
    }
    Log::SetLevel("info");
    std::filesystem::remove_all(folder);
}
void BM_FrameSideSaveSync(benchmark::State& state) {
    FrameSideSave(state, false);
}
void BM_FrameSideSaveHanded(benchmark::State& state) {
    FrameSideSave(state, true);
}
BENCHMARK(BM_FrameSideSaveSync)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_FrameSideSaveHanded)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
