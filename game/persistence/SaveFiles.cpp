/*
 * Carries out the save store's file operations with POSIX calls and turns each errno into a
 * FileResult holding a status, a full message and the raw code. PlainReason later maps that code
 * to short words for the player. WriteSynced, Rename and SyncFolder each cover one part of a
 * lasting save: the contents, the switch of names, and the folder entry. A save that must outlast
 * a power loss needs them in that order.
 */
#include "game/persistence/SaveFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/files/PosixFile.h"

namespace velmora {

namespace {

std::string Reason(int err) {
    return std::generic_category().message(err);
}

// The error number comes in as an argument, so it is read before the formatting below can disturb
// errno.
FileResult FailWith(std::string_view what, const std::string& path, int err) {
    return FileResult::Failure(fmt::format("{} {}: {}", what, path, Reason(err)), err);
}

}  // namespace

std::string PlainReason(const FileResult& r) {
    switch (r.code) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the data folder is read-only";
        case EACCES:
        case EPERM:
            return "the game may not write in its data folder";
        // Code 0 means that no system error was involved, as with a file over the size limit, so
        // the message itself is the only reason there is.
        case 0:
            return r.error;
        default:
            return Reason(r.code);
    }
}

// Opens first and inspects the open descriptor, so the type and size checked belong to the very
// file that is read, even if the name is switched meanwhile. An empty file succeeds with an empty
// out.
FileResult PosixSaveFiles::Read(const std::string& path, std::vector<uint8_t>& out, size_t limit) {
    out.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes; the type is checked
    // before a single byte is read.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT) return FileResult::Missing(fmt::format("{} does not exist", path));
        if (err == EACCES || err == EPERM)
            return FileResult::OutOfReach(fmt::format("cannot open {}: {}", path, Reason(err)),
                                          err);
        return FailWith("cannot open", path, err);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return FailWith("cannot inspect", path, errno);
    if (!S_ISREG(st.st_mode))
        return FileResult::Failure(
            fmt::format("{} is {}, not a save file", path, FileKindName(st.st_mode)));
    // A regular file reads the same either way; back to ordinary reads.
    if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    // Checked before the resize, so an oversized file never causes a matching allocation.
    if (static_cast<uint64_t>(st.st_size) > limit) {
        return FileResult::Failure(
            fmt::format("{} is {} bytes, more than a save file can be", path, st.st_size));
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // Reads one byte past the expected size, so a file that grew meanwhile is noticed.
    uint8_t extra = 0;
    // For a 10-byte file the loop fills out until done is 10, then asks for one byte into extra. A
    // result of 0 is the expected end, while 1 means the file grew. A short read just goes round
    // again with the rest.
    for (;;) {
        uint8_t* dst = done < out.size() ? out.data() + done : &extra;
        const size_t want = done < out.size() ? out.size() - done : 1;
        const ssize_t n = ::read(fd.get(), dst, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FailWith("cannot read", path, errno);
        if (n == 0) break;
        if (dst == &extra) return FileResult::Failure(fmt::format("{} changed while read", path));
        done += static_cast<size_t>(n);
    }
    // If the file shrank after fstat, the end comes early and the unread tail of zeros is cut off
    // here.
    out.resize(done);
    return FileResult::Success();
}

// The old file is gone before the first new byte is written, and a failure midway leaves a partial
// file at the path. Never point this at the only good copy: write under another name, then use
// Rename.
FileResult PosixSaveFiles::WriteSynced(const std::string& path, std::span<const uint8_t> bytes) {
    // Always a new file, the player's alone: whatever is at the name (a stale file of a killed
    // game, a link planted to send the save elsewhere) is removed, never written through.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return FailWith("cannot remove", path, errno);
    // O_EXCL makes the open fail if something took the name again after the unlink, and 0600 keeps
    // other users out.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) return FailWith("cannot create", path, errno);
    size_t done = 0;
    // write may accept fewer bytes than asked, so done advances by what was taken; a signal before
    // any byte went out (EINTR) just repeats the call.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FailWith("cannot write", path, errno);
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return FailWith("cannot flush", path, errno);
    // Closing can still report a write error, so success is claimed only after it.
    if (fd.Close() != 0) return FailWith("cannot close", path, errno);
    return FileResult::Success();
}

FileResult PosixSaveFiles::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return FileResult::Success();
    if (errno == ENOENT) return FileResult::Missing(fmt::format("{} does not exist", from));
    // Copied before the message is built, because formatting and allocation may change errno.
    const int err = errno;
    return FileResult::Failure(fmt::format("cannot rename {} to {}: {}", from, to, Reason(err)),
                               err);
}

FileResult PosixSaveFiles::SyncFolder(const std::string& folder) {
    // fsync needs a descriptor, so the folder is opened for reading; O_DIRECTORY refuses anything
    // that is not a folder.
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return FailWith("cannot open folder", folder, errno);
    // Some file systems cannot flush a folder (EINVAL); their renames are as safe as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return FailWith("cannot flush", folder, errno);
    return FileResult::Success();
}

FileResult PosixSaveFiles::Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return FileResult::Success();
    if (errno == ENOENT) return FileResult::Missing(fmt::format("{} does not exist", path));
    return FailWith("cannot remove", path, errno);
}

// lstat does not follow links, so a link whose target is gone still counts as existing. IsFolder
// uses stat and does follow them.
bool PosixSaveFiles::Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A hard link never replaces an existing `to`; that case returns a Failure with EEXIST as its
// code.
FileResult PosixSaveFiles::Link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return FileResult::Success();
    if (errno == ENOENT) return FileResult::Missing(fmt::format("{} does not exist", from));
    const int err = errno;
    return FileResult::Failure(fmt::format("cannot link {} to {}: {}", from, to, Reason(err)), err);
}

FileResult PosixSaveFiles::List(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return FailWith("cannot list", folder, errno);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        // The name is copied because the next readdir may overwrite the entry it points into.
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return FileResult::Success();
}

bool PosixSaveFiles::IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace velmora
