#pragma once
// Keeps the player record in player.sdat in the game's data folder, safe against a game killed
// mid-save, a full disk and a damaged file.
//
// Usage (SaveSystem):
//   SaveStore store(dataFolder);                 // once, when the component starts
//   SaveStore::LoadResult r = store.Load();      // logs "Data Loaded" or "NOT FOUND"
//   if (r.save) { copy the members into the fields; an absent array leaves the field alone }
//   if (!r.notice.empty()) { show r.notice on the title screen }
//   SaveStore::WriteResult w = store.Write(save);  // logs "Data Saved"; a failure is logged too
//
// Nothing here throws. A save writes a temporary file beside player.sdat and flushes it to the
// device, gives the current file the second name player.sdat.bak, renames the new one over
// player.sdat, then flushes the folder: after the first save player.sdat always exists, holding
// the last finished save or the one before it. A failed save leaves the files as they were and
// the next save simply tries again. A save of the very bytes the file holds (as this store read or
// wrote them) succeeds without touching the disk.
//
// A missing player.sdat means the player removed it: a fresh start. A file that was read and does
// not decode, or is not a regular file at all, is damaged: it is moved aside as
// player.sdat.corrupt-<UTC time> (never overwritten; the newest three are kept) and the backup is
// loaded in its place when it reads. A file that is there but may not be opened is not damaged:
// it is left alone, and nothing is saved over it until it can be opened again.
//
// One store is used from one thread at a time: the game loads on its main thread before the
// save writer's thread takes the store over.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/persistence/Save.h"
#include "game/persistence/SaveFiles.h"

namespace velmora {

class SaveStore {
  public:
    using NowFn = std::function<std::chrono::system_clock::time_point()>;

    enum class LoadStatus {
        Loaded,               // player.sdat read
        NotFound,             // no file at all: a first launch
        RecoveredFromBackup,  // player.sdat missing or unreadable, the backup read
        StartedFresh,         // files were there but none read; they were moved aside
        OutOfReach,           // player.sdat is there but may not be opened; nothing is saved
    };
    struct LoadResult {
        LoadStatus status = LoadStatus::NotFound;
        std::optional<Save> save;  // load rules applied; empty: keep the construction values
        std::string notice;        // for the player when progress was recovered or lost
        std::vector<std::string> setAside;  // where unreadable files were moved
    };
    struct WriteResult {
        bool ok = false;
        std::string error;
        int code = 0;  // the system's error number, for the plain reason shown to the player
    };

    // The save file is folder + "/player.sdat". Without files, the real file system is used;
    // without now, the system clock names the files set aside.
    explicit SaveStore(const std::string& folder, std::shared_ptr<SaveFiles> files = nullptr,
                       NowFn now = nullptr);
    // A store for a save file of any name (the backup and temporary files sit beside it).
    static SaveStore ForFile(const std::string& path, std::shared_ptr<SaveFiles> files = nullptr,
                             NowFn now = nullptr);

    LoadResult Load();
    WriteResult Write(const Save& save);
    // Writes a record already encoded (by EncodeSave), as Write does; the caller has logged
    // "Data Saved".
    WriteResult WriteEncoded(std::span<const uint8_t> bytes);

    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }
    std::string TempPath() const { return path_ + ".tmp"; }

    // Larger files are not read at all; a save with the game's arrays is under 2 KB.
    static constexpr size_t kMaxFileSize = 1 << 20;
    // Damaged files kept aside for support, per name (player.sdat, player.sdat.bak).
    static constexpr size_t kKeptDamagedFiles = 3;

  private:
    struct Tag {};
    SaveStore(Tag, std::string folder, std::string path, std::shared_ptr<SaveFiles> files,
              NowFn now);

    enum class ReadOutcome { Read, Missing, Unopenable, Unreadable };
    ReadOutcome ReadRecord(const std::string& path, Save& out, std::string& why);
    // Moves a file out of the way as path + suffix + <UTC time>; returns where, or empty when it
    // could not.
    std::string SetAside(const std::string& path, const char* suffix = ".corrupt-");
    // Removes all but the newest kKeptDamagedFiles files set aside from `path`.
    void PruneSetAside(const std::string& path);
    // Gives the current file its second name, the backup. A failure costs the backup only.
    void KeepBackup();
    // False (with the reason in `error`) while a save must not replace player.sdat.
    bool MayReplace(WriteResult& error);
    WriteResult Fail(std::string error, int code = 0);

    std::string folder_;
    std::string path_;
    std::shared_ptr<SaveFiles> files_;
    NowFn now_;
    std::vector<uint8_t> buffer_;
    // Why player.sdat must not be replaced yet: a damaged file that could not be moved aside
    // (saves first try again to move it), or one that may not be opened.
    enum class Block { None, Damaged, OutOfReach };
    Block blocked_ = Block::None;
    // The bytes player.sdat holds, as this store last read or wrote them; unknown after a save
    // that did not get through.
    std::vector<uint8_t> onDisk_;
    bool onDiskKnown_ = false;
};

}  // namespace velmora
