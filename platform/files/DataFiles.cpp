/*
 * Reads, sets aside and replaces files by path on plain POSIX calls, and quotes outside bytes for
 * the log. Failures come back as a status or a false with a reason in words, except in
 * SetAsideDataFile, which returns an empty name. A read checks the opened descriptor, not the
 * path, so what was inspected is what is read. A write fills a temporary file and renames it last,
 * so a failure before that leaves the old file as it was.
 */
#include "platform/files/DataFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/PosixFile.h"

namespace velmora {

namespace {

std::string Reason(int err) {
    return std::generic_category().message(err);
}

}  // namespace

DataFileRead ReadDataFile(const std::string& path, size_t limit) {
    DataFileRead r;
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int err = errno;
        // Not a folder on the way: there is no such file (the folder itself is checked apart).
        if (err == ENOENT || err == ENOTDIR) return r;
        // A refused permission says nothing about the content, so it is kept apart from Damaged,
        // which would have the file moved away.
        r.status = err == EACCES || err == EPERM ? DataFileRead::Status::OutOfReach
                                                 : DataFileRead::Status::Damaged;
        r.why = fmt::format("cannot open {}: {}", path, Reason(err));
        return r;
    }
    // Set ahead of the checks, so that each early return below reports Damaged; only the last
    // lines turn it into Read.
    r.status = DataFileRead::Status::Damaged;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.why = fmt::format("cannot inspect {}: {}", path, Reason(errno));
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.why = fmt::format("{} is {}, not a file", path, FileKindName(st.st_mode));
        return r;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        r.why = fmt::format("{} is {} bytes, more than the game ever writes ({})", path, st.st_size,
                            limit);
        return r;
    }
    // The file is known to be regular by now, so the flag that guarded the open is taken off
    // before reading.
    if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    // One byte more than the limit is asked for, so a file that grew meanwhile is noticed.
    r.text.resize(limit + 1);
    size_t done = 0;
    while (done < r.text.size()) {
        const ssize_t n = ::read(fd.get(), r.text.data() + done, r.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.why = fmt::format("cannot read {}: {}", path, Reason(errno));
            r.text.clear();
            return r;
        }
        // End of file: it may come before st_size bytes if the file shrank, and the text is then
        // cut to what arrived.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > limit) {
        r.why = fmt::format("{} grew past {} bytes while read", path, limit);
        r.text.clear();
        return r;
    }
    r.text.resize(done);
    r.status = DataFileRead::Status::Read;
    return r;
}

std::string SetAsideDataFile(const std::string& path) {
    // The stamp counts whole seconds, so two files set aside within one second need the numbered
    // names below: base, base-2, base-3, up to base-99. lstat also sees a link whose target is
    // gone.
    const std::string base = path + ".corrupt-" + UtcFileStamp(std::chrono::system_clock::now());
    std::string target = base;
    struct stat st {};
    for (int n = 2; ::lstat(target.c_str(), &st) == 0 && n < 100; ++n)
        target = fmt::format("{}-{}", base, n);
    if (::rename(path.c_str(), target.c_str()) != 0) return {};
    return target;
}

bool WritePrivateFile(const std::string& path, std::string_view bytes, std::string& why) {
    const std::string temp = path + ".tmp";
    // A stale temporary file (a game killed mid-write) or anything planted under its name goes;
    // unlink removes a link itself, never its target.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        why = fmt::format("cannot remove the stale {}: {}", temp, Reason(errno));
        return false;
    }
    // O_EXCL makes the open fail if something took the name again after the unlink; 0600 applies
    // from the moment the file exists.
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        why = fmt::format("cannot create {}: {}", temp, Reason(errno));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so each round goes on from what is done.
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = fmt::format("cannot write {}: {}", temp, Reason(errno));
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The bytes are flushed before the rename, so the final name is not given to content still
    // waiting to be written.
    if (::fsync(fd.get()) != 0 || fd.Close() != 0) {
        // The reason is formatted before the unlink, which could change errno.
        why = fmt::format("cannot flush {}: {}", temp, Reason(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // rename replaces whatever is at `path`, a link included, without following it.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        why = fmt::format("cannot rename {} to {}: {}", temp, path, Reason(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string ForeignText(std::string_view bytes, size_t limit) {
    // The cut counts source bytes, before escaping: 120 bytes can grow to 480 characters when each
    // becomes a four-character \x escape.
    const std::string_view shown = bytes.substr(0, limit);
    std::string out = "\"";
    for (const char ch : shown) {
        // Unsigned, so that byte 0xc3 compares as 195 and prints as c3, not as a negative number.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += ch;
        }
    }
    out += '"';
    if (bytes.size() > limit) out += fmt::format(" (cut; {} bytes in all)", bytes.size());
    return out;
}

}  // namespace velmora
