#include "game/persistence/SaveStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"
#include "platform/files/PosixFile.h"

namespace velmora {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SaveStore::SaveStore(const std::string& folder, std::shared_ptr<SaveFiles> files, NowFn now)
    : SaveStore(Tag{}, folder, folder + "/player.sdat", std::move(files), std::move(now)) {}

SaveStore SaveStore::ForFile(const std::string& path, std::shared_ptr<SaveFiles> files, NowFn now) {
    return SaveStore(Tag{}, FolderOf(path), path, std::move(files), std::move(now));
}

SaveStore::SaveStore(Tag, std::string folder, std::string path, std::shared_ptr<SaveFiles> files,
                     NowFn now)
    : folder_(std::move(folder)),
      path_(std::move(path)),
      files_(files ? std::move(files) : std::make_shared<PosixSaveFiles>()),
      now_(now ? std::move(now) : NowFn([] { return std::chrono::system_clock::now(); })) {
    buffer_.reserve(2048);
}

SaveStore::ReadOutcome SaveStore::ReadRecord(const std::string& path, Save& out, std::string& why) {
    const FileResult read = files_->Read(path, buffer_, kMaxFileSize);
    if (read.status == FileResult::Status::NotFound) return ReadOutcome::Missing;
    if (read.status == FileResult::Status::Unopenable) {
        why = read.error;
        return ReadOutcome::Unopenable;
    }
    if (!read.Ok()) {
        why = read.error;
        return ReadOutcome::Unreadable;
    }
    SaveDecodeResult decoded = DecodeSave(buffer_);
    if (!decoded.save) {
        why = decoded.error;
        return ReadOutcome::Unreadable;
    }
    out = std::move(*decoded.save);
    return ReadOutcome::Read;
}

std::string SaveStore::SetAside(const std::string& path, const char* suffix) {
    const std::string base = path + suffix + UtcFileStamp(now_());
    std::string target = base;
    // Two damaged files in one second keep both.
    for (int n = 2; files_->Exists(target) && n < 100; ++n) target = fmt::format("{}-{}", base, n);
    const FileResult moved = files_->Rename(path, target);
    if (!moved.Ok()) {
        Log::Error("Could not move the unreadable save aside: {}", moved.error);
        return {};
    }
    files_->SyncFolder(folder_);
    Log::Warn("Moved the unreadable save {} to {}", path, target);
    PruneSetAside(path);
    return target;
}

void SaveStore::PruneSetAside(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string prefix = name + ".corrupt-";
    std::vector<std::string> names;
    if (!files_->List(folder_, names).Ok()) return;
    // Newest last: the UTC time, then the running number of a second file in the same second.
    struct Kept {
        std::string stamp;
        int n;
        std::string name;
    };
    std::vector<Kept> kept;
    for (const std::string& entry : names) {
        if (entry.rfind(prefix, 0) != 0) continue;
        const std::string rest = entry.substr(prefix.size());
        const auto dash = rest.find('-');
        int n = 1;
        if (dash != std::string::npos) n = std::atoi(rest.c_str() + dash + 1);
        kept.push_back({rest.substr(0, dash), n, entry});
    }
    if (kept.size() <= kKeptDamagedFiles) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n;
    });
    for (size_t i = 0; i + kKeptDamagedFiles < kept.size(); ++i)
        files_->Remove(folder_ + "/" + kept[i].name);
}

SaveStore::LoadResult SaveStore::Load() {
    LoadResult result;
    // A temporary file left by a game killed mid-save is never a save: it goes before anything.
    for (const std::string& stale : {TempPath(), BackupPath() + ".tmp"}) {
        if (files_->Exists(stale) && files_->Remove(stale).Ok())
            Log::Info("Removed {}, left by a save that did not finish", stale);
    }
    Save save;
    std::string why;
    const ReadOutcome main = ReadRecord(path_, save, why);
    if (main == ReadOutcome::Read) {
        onDisk_ = buffer_;
        onDiskKnown_ = true;
        ApplyLoadRules(save);
        result.status = LoadStatus::Loaded;
        result.save = std::move(save);
        Log::Info("Data Loaded");
        return result;
    }
    if (main == ReadOutcome::Missing) {
        // Saves replace the file by renaming over it, so it never goes missing by itself: the
        // player removed it to start again, and the backup stays where it is.
        Log::Error("NOT FOUND");
        result.status = LoadStatus::NotFound;
        return result;
    }
    if (main == ReadOutcome::Unopenable) {
        Log::Error("Save file {} cannot be opened: {}", path_, why);
        blocked_ = Block::OutOfReach;
        result.status = LoadStatus::OutOfReach;
        result.notice = fmt::format(
            "Your saved progress cannot be opened ({}). It is left as it is, and nothing is saved "
            "over it until the game may open it.",
            why.substr(why.find_last_of(':') == std::string::npos ? 0 : why.find_last_of(':') + 2));
        return result;
    }

    Log::Error("Save file {} cannot be read: {}", path_, why);
    const std::string moved = SetAside(path_);
    if (moved.empty()) {
        blocked_ = Block::Damaged;
    } else {
        result.setAside.push_back(moved);
    }

    const std::string backup = BackupPath();
    const ReadOutcome bak = ReadRecord(backup, save, why);
    if (bak == ReadOutcome::Read) {
        ApplyLoadRules(save);
        result.status = LoadStatus::RecoveredFromBackup;
        result.save = std::move(save);
        result.notice =
            "Your saved progress could not be read. The previous save has been restored; the "
            "damaged file was kept.";
        Log::Warn("Loaded the backup {}", backup);
        Log::Info("Data Loaded");
        return result;
    }
    if (bak == ReadOutcome::Unreadable) {
        Log::Error("Backup {} cannot be read: {}", backup, why);
        // A backup that will not read is kept as well; a later save would otherwise replace it.
        const std::string bakMoved = SetAside(backup);
        if (!bakMoved.empty()) result.setAside.push_back(bakMoved);
    }
    result.status = LoadStatus::StartedFresh;
    result.notice =
        "Your saved progress could not be read, so a new game has been started. The damaged "
        "file was kept.";
    return result;
}

SaveStore::WriteResult SaveStore::Fail(std::string error, int code) {
    Log::Error("Save failed: {}", error);
    return {false, std::move(error), code};
}

bool SaveStore::MayReplace(WriteResult& error) {
    if (blocked_ == Block::Damaged) {
        if (SetAside(path_).empty()) {
            error = Fail(
                fmt::format("{} could not be read nor moved aside; not overwriting it", path_));
            return false;
        }
        blocked_ = Block::None;
    } else if (blocked_ == Block::OutOfReach) {
        const FileResult again = files_->Read(path_, buffer_, kMaxFileSize);
        if (again.status == FileResult::Status::Unopenable) {
            error = Fail(fmt::format("{}; not saving over it", again.error), again.code);
            return false;
        }
        // Within reach again (or removed), after this session started without it: it is kept
        // beside the new saves, never written over.
        if (again.status != FileResult::Status::NotFound && SetAside(path_, ".kept-").empty()) {
            error = Fail(fmt::format("{} could not be moved aside; not overwriting it", path_));
            return false;
        }
        blocked_ = Block::None;
    }
    return true;
}

void SaveStore::KeepBackup() {
    if (!files_->Exists(path_)) return;
    const std::string backup = BackupPath();
    const std::string linkTemp = backup + ".tmp";
    files_->Remove(linkTemp);
    FileResult linked = files_->Link(path_, linkTemp);
    if (!linked.Ok() && linked.status != FileResult::Status::NotFound) {
        // A file system without links: the backup is a copy instead.
        std::vector<uint8_t> previous;
        linked = files_->Read(path_, previous, kMaxFileSize);
        if (linked.Ok()) linked = files_->WriteSynced(linkTemp, previous);
    }
    if (linked.Ok()) linked = files_->Rename(linkTemp, backup);
    if (!linked.Ok()) {
        files_->Remove(linkTemp);
        Log::Warn("The previous save is not kept as a backup: {}", linked.error);
    }
}

SaveStore::WriteResult SaveStore::Write(const Save& save) {
    Log::Info("Data Saved");
    std::vector<uint8_t> bytes;
    EncodeSave(save, bytes);
    return WriteEncoded(bytes);
}

SaveStore::WriteResult SaveStore::WriteEncoded(std::span<const uint8_t> bytes) {
    WriteResult refused;
    if (!MayReplace(refused)) return refused;
    // A record the file already holds, byte for byte (a launch writes back what it read when
    // nothing changed), is saved as it stands: writing it again would only flush the same bytes
    // to the device twice. The file is asked for, so that one removed meanwhile is written anew.
    if (onDiskKnown_ && std::equal(bytes.begin(), bytes.end(), onDisk_.begin(), onDisk_.end()) &&
        files_->Exists(path_))
        return {true, {}, 0};
    // Until this save is through, the file holds either record.
    onDiskKnown_ = false;

    const std::string temp = TempPath();
    if (FileResult r = files_->WriteSynced(temp, bytes); !r.Ok()) {
        files_->Remove(temp);
        return Fail(r.error, r.code);
    }
    // The current file keeps a second name as the backup, then the new one is renamed over the
    // first: player.sdat is never missing, and holds the old save or the new one.
    KeepBackup();
    if (FileResult r = files_->Rename(temp, path_); !r.Ok()) {
        files_->Remove(temp);
        return Fail(r.error, r.code);
    }
    if (FileResult r = files_->SyncFolder(folder_); !r.Ok()) {
        // The new file is in place but may not survive a power loss yet; the next save flushes
        // again.
        return Fail(r.error, r.code);
    }
    onDisk_.assign(bytes.begin(), bytes.end());
    onDiskKnown_ = true;
    return {true, {}, 0};
}

}  // namespace velmora
