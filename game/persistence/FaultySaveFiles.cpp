/*
 * Forwards file operations to a wrapped SaveFiles and injects failures chosen through public
 * settings. Once dead_ is set it stays set: calls that return a FileResult then fail with the same
 * "killed" message, and the two yes/no queries answer false. Changing operations first check for
 * death, then pass through Survives, which numbers them and decides whether this one is fatal.
 * Reads, listings and queries are not counted.
 */
#include "game/persistence/FaultySaveFiles.h"

#include <fmt/format.h>

#include <cerrno>
#include <thread>

namespace velmora {

namespace {
FileResult Gone() {
    return FileResult::Failure("the game was killed");
}
FileResult ReadOnly(const std::string& path) {
    return FileResult::Failure(fmt::format("cannot change {}: Read-only file system", path), EROFS);
}
}  // namespace

// The comparison comes before the increment, so numbering starts at 0. With dieAtChange at 2, two
// changes pass and the third sets dead_, leaving changes_ at 3.
bool FaultySaveFiles::Survives() {
    if (dead_) return false;
    if (dieAtChange && changes_ == *dieAtChange) dead_ = true;
    ++changes_;
    return !dead_;
}

FileResult FaultySaveFiles::Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) {
    if (dead_) return Gone();
    return inner_.Read(path, out, limit);
}

FileResult FaultySaveFiles::WriteSynced(const std::string& path, std::span<const uint8_t> bytes) {
    if (dead_) return Gone();
    if (readOnly) return ReadOnly(path);
    if (writeDelay.count() > 0) std::this_thread::sleep_for(writeDelay);
    // writes_ moves only while the setting is above 0. With 3, writes one and two pass and the
    // third fails.
    const bool full = failEveryNthWrite > 0 && ++writes_ % failEveryNthWrite == 0;
    // Survives is called first so that a write failing as full still counts as a change.
    if (!Survives() || full) {
        // Whatever reached the file before the failure stays there.
        inner_.WriteSynced(path, bytes.first(bytes.size() / 2));
        // Death takes precedence when both failures fall on the same write.
        return dead_ ? Gone()
                     : FileResult::Failure(
                           fmt::format("cannot write {}: No space left on device", path), ENOSPC);
    }
    return inner_.WriteSynced(path, bytes);
}

FileResult FaultySaveFiles::Rename(const std::string& from, const std::string& to) {
    if (dead_) return Gone();
    if (readOnly) return ReadOnly(to);
    if (!Survives()) return Gone();
    return inner_.Rename(from, to);
}

FileResult FaultySaveFiles::SyncFolder(const std::string& folder) {
    if (dead_) return Gone();
    if (!Survives()) return Gone();
    return inner_.SyncFolder(folder);
}

FileResult FaultySaveFiles::Remove(const std::string& path) {
    if (dead_) return Gone();
    if (readOnly) return ReadOnly(path);
    if (!Survives()) return Gone();
    return inner_.Remove(path);
}

bool FaultySaveFiles::Exists(const std::string& path) {
    return !dead_ && inner_.Exists(path);
}

FileResult FaultySaveFiles::Link(const std::string& from, const std::string& to) {
    if (dead_) return Gone();
    if (readOnly) return ReadOnly(to);
    if (!Survives()) return Gone();
    return inner_.Link(from, to);
}

FileResult FaultySaveFiles::List(const std::string& folder, std::vector<std::string>& names) {
    if (dead_) return Gone();
    return inner_.List(folder, names);
}

bool FaultySaveFiles::IsFolder(const std::string& path) {
    return !dead_ && inner_.IsFolder(path);
}

}  // namespace velmora
