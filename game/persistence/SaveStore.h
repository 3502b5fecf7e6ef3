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
// Nothing here throws. A save writes a temporary file beside player.sdat, flushes it to the
// device, moves the current file to player.sdat.bak and renames the new one into place, then
// flushes the folder. A failed save leaves the files as they were and the next save simply tries
// again. A file that cannot be read is moved aside as player.sdat.corrupt-<UTC time> (never
// overwritten), and the backup is loaded in its place when it reads.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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

    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }
    std::string TempPath() const { return path_ + ".tmp"; }

    // Larger files are not read at all; a save with the game's arrays is under 2 KB.
    static constexpr size_t kMaxFileSize = 1 << 20;

  private:
    struct Tag {};
    SaveStore(Tag, std::string folder, std::string path, std::shared_ptr<SaveFiles> files,
              NowFn now);

    enum class ReadOutcome { Read, Missing, Unreadable };
    ReadOutcome ReadRecord(const std::string& path, Save& out, std::string& why);
    // Moves an unreadable file out of the way; returns where, or empty when it could not.
    std::string SetAside(const std::string& path);
    WriteResult Fail(std::string error);

    std::string folder_;
    std::string path_;
    std::shared_ptr<SaveFiles> files_;
    NowFn now_;
    std::vector<uint8_t> buffer_;
    // An unreadable player.sdat that could not be moved aside: saving would destroy it, so saves
    // first try again to move it.
    bool blocked_ = false;
};

}  // namespace velmora
