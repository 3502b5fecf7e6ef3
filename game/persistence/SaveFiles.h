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
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Ok;
    std::string error;  // what failed and the system's reason; empty when Ok

    bool Ok() const { return status == Status::Ok; }
    static FileResult Success() { return {}; }
    static FileResult Missing(std::string why) { return {Status::NotFound, std::move(why)}; }
    static FileResult Failure(std::string why) { return {Status::Failed, std::move(why)}; }
};

class SaveFiles {
  public:
    virtual ~SaveFiles() = default;

    // Reads the whole file into out. A file larger than limit fails without being read.
    virtual FileResult Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) = 0;
    // Creates or truncates the file, writes every byte, flushes it to the device and closes it.
    virtual FileResult WriteSynced(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Replaces `to` with `from` in one step: a reader sees the old file or the new, never a mix.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder itself, so that renames in it survive a power loss.
    virtual FileResult SyncFolder(const std::string& folder) = 0;
    virtual FileResult Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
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
};

}  // namespace velmora
