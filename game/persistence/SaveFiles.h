#pragma once
// The few file operations the save store needs, behind an interface so that tests and
// simulations can make them fail the way a full disk, a read-only folder or a killed game would
// (see FaultySaveFiles).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora {

struct FileResult {
    // NotFound: nothing at the path. Unopenable: something is there but may not be opened (no
    // permission): it is not damaged, only out of reach. Failed: anything else.
    enum class Status { Ok, NotFound, Unopenable, Failed };
    Status status = Status::Ok;
    std::string error;  // what failed and the system's reason; empty when Ok
    int code = 0;       // the system's error number when there is one (ENOSPC, EROFS, ...)

    bool Ok() const { return status == Status::Ok; }
    static FileResult Success() { return {}; }
    static FileResult Missing(std::string why) { return {Status::NotFound, std::move(why), 0}; }
    static FileResult Failure(std::string why, int code = 0) {
        return {Status::Failed, std::move(why), code};
    }
    static FileResult OutOfReach(std::string why, int code) {
        return {Status::Unopenable, std::move(why), code};
    }
};

// The reason a player is shown for a failed file operation: a few plain words for the usual
// causes, else the system's own.
std::string PlainReason(const FileResult& r);

class SaveFiles {
  public:
    virtual ~SaveFiles() = default;

    // Reads the whole file into out. A file larger than limit, or anything but a regular file (a
    // folder, a pipe, a device), fails without being read and without waiting on it.
    virtual FileResult Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) = 0;
    // Creates the file anew, readable by the player alone (whatever was at the name, a link
    // included, is removed first and never followed), writes every byte, flushes it to the
    // device and closes it.
    virtual FileResult WriteSynced(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Replaces `to` with `from` in one step: a reader sees the old file or the new, never a mix.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder itself, so that renames in it survive a power loss.
    virtual FileResult SyncFolder(const std::string& folder) = 0;
    virtual FileResult Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // A second name for the file `from` at `to` (which must not exist): the old save stays
    // reachable as the backup while the new one is renamed over its first name. A file system
    // without links fails with the reason.
    virtual FileResult Link(const std::string& from, const std::string& to) = 0;
    // Names of the entries of a folder (no paths), in no particular order.
    virtual FileResult List(const std::string& folder, std::vector<std::string>& names) = 0;
    // Whether something is at the path and what: a folder is never a save file.
    virtual bool IsFolder(const std::string& path) = 0;
};

// The real thing, on POSIX calls.
class PosixSaveFiles : public SaveFiles {
  public:
    FileResult Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) override;
    FileResult WriteSynced(const std::string& path, std::span<const uint8_t> bytes) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult SyncFolder(const std::string& folder) override;
    FileResult Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    FileResult Link(const std::string& from, const std::string& to) override;
    FileResult List(const std::string& folder, std::vector<std::string>& names) override;
    bool IsFolder(const std::string& path) override;
};

}  // namespace velmora
