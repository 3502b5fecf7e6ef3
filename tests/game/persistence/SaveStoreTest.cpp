// The save file on disk: first launch, durable rewrites with a backup, damaged files, full disks,
// read-only folders and a game killed in the middle of a save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/SaveWriter.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::SampleSave;
using test::WriteBytes;

// 2026-12-23 12:54:19 UTC, so the names of files set aside are known.
std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1798030459));
}
constexpr const char* kCorruptName = "player.sdat.corrupt-20261223T125419Z";

class SaveStoreTest : public ::testing::Test {
  protected:
    SaveStore Store(std::shared_ptr<SaveFiles> files = nullptr) {
        return SaveStore(folder.str(), std::move(files), FixedNow);
    }
    fs::path Main() const { return folder / "player.sdat"; }
    fs::path Backup() const { return folder / "player.sdat.bak"; }
    // The wapples of the record in a file, or -1 when the file does not read.
    int32_t WapplesIn(const fs::path& p) const {
        const SaveDecodeResult r = DecodeSave(ReadBytes(p));
        return r.save ? r.save->savedWapples : -1;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path()))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(SaveStoreTest, FirstLaunchFindsNothingThenTheFirstSaveLoadsBack) {
    SaveStore store = Store();
    const SaveStore::LoadResult first = store.Load();
    EXPECT_EQ(first.status, SaveStore::LoadStatus::NotFound);
    EXPECT_FALSE(first.save);
    EXPECT_TRUE(first.notice.empty());
    ASSERT_TRUE(log.Contains("NOT FOUND"));
    EXPECT_EQ(log.Lines().back().level, spdlog::level::err);

    log.Clear();
    ASSERT_TRUE(store.Write(SampleSave(250)).ok);
    EXPECT_EQ(log.Lines().front().text, "Data Saved");
    EXPECT_EQ(Files(), (std::vector<std::string>{"player.sdat"}));

    const SaveStore::LoadResult again = Store().Load();
    EXPECT_EQ(again.status, SaveStore::LoadStatus::Loaded);
    ASSERT_TRUE(again.save);
    test::ExpectSameRecord(*again.save, SampleSave(250));
    EXPECT_TRUE(log.Contains("Data Loaded"));
}

TEST_F(SaveStoreTest, LoadAppliesTheLoadRules) {
    Save s = SampleSave(1);
    s.savedMusicVolume = 0.0f;
    s.savedSfxVolume = 0.01f;
    s.savedMultiplier = 0;
    ASSERT_TRUE(Store().Write(s).ok);
    const SaveStore::LoadResult r = Store().Load();
    ASSERT_TRUE(r.save);
    EXPECT_EQ(r.save->savedMusicVolume, 1.0f);
    EXPECT_EQ(r.save->savedSfxVolume, 0.01f);
    EXPECT_EQ(r.save->savedMultiplier, 1);
}

TEST_F(SaveStoreTest, TwoSavesWithoutAChangeGiveTheSameBytesAndThePreviousIsKept) {
    SaveStore store = Store();
    ASSERT_TRUE(store.Write(SampleSave(1)).ok);
    ASSERT_TRUE(store.Write(SampleSave(2)).ok);
    EXPECT_EQ(WapplesIn(Main()), 2);
    EXPECT_EQ(WapplesIn(Backup()), 1);
    const auto before = ReadBytes(Main());
    ASSERT_TRUE(store.Write(SampleSave(2)).ok);
    EXPECT_EQ(ReadBytes(Main()), before);
    EXPECT_EQ(WapplesIn(Backup()), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"player.sdat", "player.sdat.bak"}));
}

// A save of the very record the file holds, as read at the start or written last, is done
// without touching the disk; one that differs, or finds the file gone, is written as ever.
TEST_F(SaveStoreTest, ASaveOfWhatTheFileHoldsChangesNothingOnDisk) {
    ASSERT_TRUE(Store().Write(SampleSave(1)).ok);
    ASSERT_TRUE(Store().Write(SampleSave(2)).ok);
    PosixSaveFiles real;
    auto files = std::make_shared<FaultySaveFiles>(real);
    SaveStore store = Store(files);
    const SaveStore::LoadResult loaded = store.Load();
    ASSERT_TRUE(loaded.save);
    std::vector<uint8_t> bytes;
    EncodeSave(*loaded.save, bytes);
    ASSERT_EQ(bytes, ReadBytes(Main()));
    const int changesAtLoad = files->Changes();

    EXPECT_TRUE(store.WriteEncoded(bytes).ok);  // what was read
    EXPECT_EQ(files->Changes(), changesAtLoad);
    ASSERT_TRUE(store.Write(SampleSave(3)).ok);
    EXPECT_GT(files->Changes(), changesAtLoad);
    const int changesAfterWrite = files->Changes();
    EXPECT_TRUE(store.Write(SampleSave(3)).ok);  // what was written last
    EXPECT_EQ(files->Changes(), changesAfterWrite);
    EXPECT_EQ(WapplesIn(Main()), 3);
    EXPECT_EQ(WapplesIn(Backup()), 2);

    fs::remove(Main());
    EXPECT_TRUE(store.Write(SampleSave(3)).ok);
    EXPECT_EQ(WapplesIn(Main()), 3);

    // After a save that failed, the file may hold either record: the next one is written.
    files->failEveryNthWrite = 1;
    EXPECT_FALSE(store.Write(SampleSave(4)).ok);
    files->failEveryNthWrite = 0;
    const int changesAfterFailure = files->Changes();
    EXPECT_TRUE(store.Write(SampleSave(3)).ok);
    EXPECT_GT(files->Changes(), changesAfterFailure);
    EXPECT_EQ(WapplesIn(Main()), 3);
}

// What a damaged file looks like does not matter: each is kept aside and the backup is used.
TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideAndTheBackupLoaded) {
    const std::vector<uint8_t> whole = EncodeSave(SampleSave(2));
    const std::vector<std::vector<uint8_t>> damaged = {
        {},                                                        // emptied
        std::vector<uint8_t>(whole.begin(), whole.begin() + 700),  // cut short
        std::vector<uint8_t>(3000, 0x5a),                          // garbage
        std::vector<uint8_t>(SaveStore::kMaxFileSize + 1, 0),      // far too large
    };
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        WriteBytes(Backup(), EncodeSave(SampleSave(1)));
        WriteBytes(Main(), bytes);

        SaveStore store = Store();
        const SaveStore::LoadResult r = store.Load();
        EXPECT_EQ(r.status, SaveStore::LoadStatus::RecoveredFromBackup);
        ASSERT_TRUE(r.save);
        EXPECT_EQ(r.save->savedWapples, 1);
        EXPECT_FALSE(r.notice.empty());
        ASSERT_EQ(r.setAside, (std::vector<std::string>{(folder / kCorruptName).string()}));
        EXPECT_EQ(ReadBytes(folder / kCorruptName), bytes);

        // Saving afterwards never touches the damaged file.
        ASSERT_TRUE(store.Write(SampleSave(3)).ok);
        ASSERT_TRUE(store.Write(SampleSave(4)).ok);
        EXPECT_EQ(ReadBytes(folder / kCorruptName), bytes);
        EXPECT_EQ(WapplesIn(Main()), 4);
    }
}

TEST_F(SaveStoreTest, NothingReadsSoTheDamagedFilesAreKeptAndThePlayerStartsFresh) {
    const std::vector<uint8_t> garbage(100, 7);
    WriteBytes(Main(), garbage);
    WriteBytes(Backup(), {1, 2, 3});
    SaveStore store = Store();
    const SaveStore::LoadResult r = store.Load();
    EXPECT_EQ(r.status, SaveStore::LoadStatus::StartedFresh);
    EXPECT_FALSE(r.save);
    EXPECT_FALSE(r.notice.empty());
    EXPECT_EQ(r.setAside.size(), 2u);
    ASSERT_TRUE(store.Write(Save{}).ok);
    ASSERT_TRUE(store.Write(Save{}).ok);
    EXPECT_EQ(ReadBytes(folder / kCorruptName), garbage);
    EXPECT_EQ(ReadBytes(folder / "player.sdat.bak.corrupt-20261223T125419Z"),
              (std::vector<uint8_t>{1, 2, 3}));

    // Unreadable only, no backup at all: a fresh start with a notice as well.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    WriteBytes(Main(), garbage);
    const SaveStore::LoadResult alone = Store().Load();
    EXPECT_EQ(alone.status, SaveStore::LoadStatus::StartedFresh);
    EXPECT_FALSE(alone.notice.empty());
}

TEST_F(SaveStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    WriteBytes(Main(), {1});
    Store().Load();
    WriteBytes(Main(), {2});
    const SaveStore::LoadResult r = Store().Load();
    ASSERT_EQ(r.setAside.size(), 1u);
    EXPECT_EQ(r.setAside[0], (folder / (std::string(kCorruptName) + "-2")).string());
    EXPECT_EQ(ReadBytes(folder / kCorruptName), std::vector<uint8_t>{1});
}

TEST_F(SaveStoreTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    PosixSaveFiles real;
    auto faulty = std::make_shared<FaultySaveFiles>(real);
    WriteBytes(Main(), {9, 9, 9});
    WriteBytes(Backup(), EncodeSave(SampleSave(1)));
    SaveStore store = Store(faulty);
    faulty->readOnly = true;
    EXPECT_EQ(store.Load().status, SaveStore::LoadStatus::RecoveredFromBackup);
    EXPECT_FALSE(store.Write(SampleSave(2)).ok);
    EXPECT_EQ(ReadBytes(Main()), (std::vector<uint8_t>{9, 9, 9}));

    // Once the folder can be changed, the next save moves it aside first.
    faulty->readOnly = false;
    ASSERT_TRUE(store.Write(SampleSave(2)).ok);
    EXPECT_EQ(ReadBytes(folder / kCorruptName), (std::vector<uint8_t>{9, 9, 9}));
    EXPECT_EQ(WapplesIn(Main()), 2);
    EXPECT_EQ(WapplesIn(Backup()), 1);
}

TEST_F(SaveStoreTest, AFailedSaveKeepsTheOldFileAndTheNextSaveTriesAgain) {
    PosixSaveFiles real;
    auto faulty = std::make_shared<FaultySaveFiles>(real);
    SaveStore store = Store(faulty);
    ASSERT_TRUE(store.Write(SampleSave(1)).ok);

    faulty->readOnly = true;
    log.Clear();
    const SaveStore::WriteResult ro = store.Write(SampleSave(2));
    EXPECT_FALSE(ro.ok);
    EXPECT_NE(ro.error.find("Read-only"), std::string::npos) << ro.error;
    EXPECT_EQ(log.Lines().front().text, "Data Saved");
    EXPECT_EQ(log.Lines().back().level, spdlog::level::err);
    EXPECT_EQ(WapplesIn(Main()), 1);

    faulty->readOnly = false;
    faulty->failEveryNthWrite = 2;  // the disk fills on every second save
    for (int32_t w = 3; w <= 8; ++w) {
        const bool ok = store.Write(SampleSave(w)).ok;
        EXPECT_EQ(ok, w % 2 == 1) << w;
        EXPECT_EQ(WapplesIn(Main()), w % 2 == 1 ? w : w - 1);
        EXPECT_EQ(Files(), (std::vector<std::string>{"player.sdat", "player.sdat.bak"}));
    }
}

// Kill the game at every step of a save: what is left always loads, with the state of the last
// finished save or of the one being written.
TEST_F(SaveStoreTest, AKillAtAnyStepLeavesALoadableFile) {
    for (const bool hadFile : {false, true}) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << "had a file: " << hadFile << ", step " << step);
            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            if (hadFile) {
                ASSERT_TRUE(Store().Write(SampleSave(1)).ok);
                ASSERT_TRUE(Store().Write(SampleSave(2)).ok);
            }
            PosixSaveFiles real;
            auto faulty = std::make_shared<FaultySaveFiles>(real);
            faulty->dieAtChange = step;
            Store(faulty).Write(SampleSave(3));

            SaveStore next = Store();
            const SaveStore::LoadResult r = next.Load();
            if (!hadFile && r.status == SaveStore::LoadStatus::NotFound) {
                EXPECT_FALSE(r.save);
            } else {
                ASSERT_TRUE(r.save) << "nothing loads";
                EXPECT_TRUE(r.save->savedWapples == 2 || r.save->savedWapples == 3)
                    << r.save->savedWapples;
                EXPECT_TRUE(r.setAside.empty());
            }
            // The next session saves normally over whatever was left.
            ASSERT_TRUE(next.Write(SampleSave(4)).ok);
            EXPECT_EQ(WapplesIn(Main()), 4);
            if (!faulty->Dead()) break;  // the save got through every step
        }
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::SampleSave;
using test::WriteBytes;

class SaveStoreFiles : public ::testing::Test {
  protected:
    fs::path Main() const { return folder / "player.sdat"; }
    fs::path Backup() const { return folder / "player.sdat.bak"; }
    int32_t WapplesIn(const fs::path& p) const {
        const SaveDecodeResult r = DecodeSave(ReadBytes(p));
        return r.save ? r.save->savedWapples : -1;
    }
    int CountStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder.path()))
            n += e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    test::TempFolder folder;
    LogCapture log;
};

TEST_F(SaveStoreFiles, ARemovedSaveIsAFreshStartEvenWithABackup) {
    SaveStore store(folder.str());
    ASSERT_TRUE(store.Write(SampleSave(1)).ok);
    ASSERT_TRUE(store.Write(SampleSave(2)).ok);
    EXPECT_EQ(WapplesIn(Backup()), 1);
    fs::remove(Main());
    const SaveStore::LoadResult r = SaveStore(folder.str()).Load();
    EXPECT_EQ(r.status, SaveStore::LoadStatus::NotFound);
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(r.notice.empty());
}

TEST_F(SaveStoreFiles, OnlyTheNewestThreeDamagedFilesAreKept) {
    int64_t second = 1798030459;
    for (int i = 0; i < 5; ++i) {
        WriteBytes(Main(), {static_cast<uint8_t>(i)});
        const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(second + i));
        SaveStore(folder.str(), nullptr, [now] { return now; }).Load();
    }
    EXPECT_EQ(CountStartingWith("player.sdat.corrupt-"), 3);
    // The oldest went: the file of the fifth load is still there.
    EXPECT_EQ(ReadBytes(folder / "player.sdat.corrupt-20261223T125423Z"), std::vector<uint8_t>{4});
    EXPECT_FALSE(fs::exists(folder / "player.sdat.corrupt-20261223T125419Z"));
}

// Something at the save path that is not a regular file is damaged: it is set aside, with its
// reason, and neither the start nor the tool waits on it.
TEST_F(SaveStoreFiles, APipeOrAFolderAtTheSavePathIsSetAsideWithoutWaiting) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        WriteBytes(Backup(), EncodeSave(SampleSave(6)));
        if (pipe)
            ASSERT_EQ(::mkfifo(Main().c_str(), 0644), 0);
        else
            fs::create_directory(Main());
        log.Clear();
        SaveStore store(folder.str());
        const SaveStore::LoadResult r = store.Load();
        EXPECT_EQ(r.status, SaveStore::LoadStatus::RecoveredFromBackup);
        ASSERT_TRUE(r.save);
        EXPECT_EQ(r.save->savedWapples, 6);
        EXPECT_EQ(r.setAside.size(), 1u);
        bool named = false;
        for (const auto& line : log.Lines())
            named |= line.text.find(pipe ? "is a pipe" : "is a folder") != std::string::npos;
        EXPECT_TRUE(named);
        ASSERT_TRUE(store.Write(SampleSave(7)).ok);
        EXPECT_EQ(WapplesIn(Main()), 7);
    }
}

// The real file system, where the save file may not be opened while `locked` is set (the
// superuser, who runs many test machines, opens every file whatever its permissions).
class LockedSaveFiles : public PosixSaveFiles {
  public:
    bool locked = false;
    FileResult Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) override {
        if (locked && path.ends_with("/player.sdat"))
            return FileResult::OutOfReach("cannot open " + path + ": Permission denied", EACCES);
        return PosixSaveFiles::Read(path, out, limit);
    }
};

TEST_F(SaveStoreFiles, AFileTheGameMayNotOpenIsNeitherDamagedNorSavedOver) {
    ASSERT_TRUE(SaveStore(folder.str()).Write(SampleSave(8)).ok);
    const auto before = ReadBytes(Main());
    auto files = std::make_shared<LockedSaveFiles>();
    files->locked = true;

    SaveStore store(folder.str(), files);
    const SaveStore::LoadResult r = store.Load();
    EXPECT_EQ(r.status, SaveStore::LoadStatus::OutOfReach);
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(r.setAside.empty()) << "not damaged, only out of reach";
    EXPECT_NE(r.notice.find("Permission denied"), std::string::npos) << r.notice;
    const SaveStore::WriteResult w = store.Write(SampleSave(9));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("Permission denied"), std::string::npos) << w.error;
    EXPECT_EQ(ReadBytes(Main()), before);

    // Within reach again: kept beside the new saves, never written over.
    files->locked = false;
    ASSERT_TRUE(store.Write(SampleSave(10)).ok);
    EXPECT_EQ(WapplesIn(Main()), 10);
    EXPECT_EQ(CountStartingWith("player.sdat.kept-"), 1);
    for (const auto& e : fs::directory_iterator(folder.path())) {
        if (e.path().filename().string().rfind("player.sdat.kept-", 0) == 0) {
            EXPECT_EQ(ReadBytes(e.path()), before);
        }
    }
}

// The real call: a file without read permission is out of reach, not damaged.
TEST_F(SaveStoreFiles, NoReadPermissionIsOutOfReach) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser opens every file";
    WriteBytes(Main(), {1, 2, 3});
    fs::permissions(Main(), fs::perms::none);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(PosixSaveFiles().Read(Main(), bytes, 100).status, FileResult::Status::Unopenable);
}

}  // namespace
}  // namespace velmora
