#pragma once
// Small pieces every writer of the data folder needs on POSIX calls: a descriptor closed on every
// path out, the kind of a file in plain words, and the UTC time that names a file set aside.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace velmora {

class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error, which on some file systems is where a failed write shows.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// "a folder", "a pipe", "a socket", "a device" or "not a regular file".
const char* FileKindName(mode_t mode);
// "20261225T153000Z".
std::string UtcFileStamp(std::chrono::system_clock::time_point t);

}  // namespace velmora
