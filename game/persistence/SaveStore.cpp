#include "game/persistence/SaveStore.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Log.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"

namespace velmora {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string UtcStamp(std::chrono::system_clock::time_point t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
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

std::string SaveStore::SetAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + UtcStamp(now_());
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
    return target;
}

SaveStore::LoadResult SaveStore::Load() {
    LoadResult result;
    Save save;
    std::string why;
    const ReadOutcome main = ReadRecord(path_, save, why);
    if (main == ReadOutcome::Read) {
        ApplyLoadRules(save);
        result.status = LoadStatus::Loaded;
        result.save = std::move(save);
        Log::Info("Data Loaded");
        return result;
    }

    if (main == ReadOutcome::Missing) {
        Log::Error("NOT FOUND");
    } else {
        Log::Error("Save file {} cannot be read: {}", path_, why);
        const std::string moved = SetAside(path_);
        if (moved.empty()) {
            blocked_ = true;
        } else {
            result.setAside.push_back(moved);
        }
    }

    const std::string backup = BackupPath();
    const ReadOutcome bak = ReadRecord(backup, save, why);
    if (bak == ReadOutcome::Read) {
        ApplyLoadRules(save);
        result.status = LoadStatus::RecoveredFromBackup;
        result.save = std::move(save);
        result.notice = main == ReadOutcome::Missing
                            ? "The last save did not finish. Your progress from the save before "
                              "it has been restored."
                            : "Your saved progress could not be read. The previous save has been "
                              "restored; the damaged file was kept.";
        Log::Warn("Loaded the backup {}", backup);
        Log::Info("Data Loaded");
        return result;
    }
    if (bak == ReadOutcome::Missing && main == ReadOutcome::Missing) {
        result.status = LoadStatus::NotFound;
        return result;
    }
    if (bak == ReadOutcome::Unreadable) {
        Log::Error("Backup {} cannot be read: {}", backup, why);
        // A backup that will not read is kept as well; a later save would otherwise replace it.
        const std::string moved = SetAside(backup);
        if (!moved.empty()) result.setAside.push_back(moved);
    }
    result.status = LoadStatus::StartedFresh;
    result.notice =
        "Your saved progress could not be read, so a new game has been started. The damaged "
        "file was kept.";
    return result;
}

SaveStore::WriteResult SaveStore::Fail(std::string error) {
    Log::Error("Save failed: {}", error);
    return {false, std::move(error)};
}

SaveStore::WriteResult SaveStore::Write(const Save& save) {
    Log::Info("Data Saved");
    if (blocked_) {
        if (SetAside(path_).empty()) {
            return Fail(
                fmt::format("{} could not be read nor moved aside; not overwriting it", path_));
        }
        blocked_ = false;
    }

    EncodeSave(save, buffer_);
    const std::string temp = TempPath();
    if (FileResult r = files_->WriteSynced(temp, buffer_); !r.Ok()) {
        files_->Remove(temp);
        return Fail(r.error);
    }
    // The current file becomes the backup; until the new one is renamed in, a load finds the
    // backup, which holds the state of the last save.
    const std::string backup = BackupPath();
    bool rotated = false;
    if (files_->Exists(path_)) {
        if (FileResult r = files_->Rename(path_, backup); !r.Ok()) {
            files_->Remove(temp);
            return Fail(r.error);
        }
        rotated = true;
    }
    if (FileResult r = files_->Rename(temp, path_); !r.Ok()) {
        if (rotated) files_->Rename(backup, path_);
        files_->Remove(temp);
        return Fail(r.error);
    }
    if (FileResult r = files_->SyncFolder(folder_); !r.Ok()) {
        // The new file is in place but may not survive a power loss yet; the next save flushes
        // again.
        return Fail(r.error);
    }
    return {true, {}};
}

}  // namespace velmora
