#pragma once
// The player's data folder is the player's own: nothing in it is taken on trust. A file the game
// reads from it is opened without waiting on it (a pipe never hangs the start), must be a regular
// file of reasonable size, and a file that is not what the game wrote is moved aside with a line
// in the log while the game goes on without it. A file the game writes there is made private
// (0600) through a fresh temporary file that follows no link, then renamed into place, so that a
// link planted at either name never sends the game's bytes elsewhere.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

struct DataFileRead {
    enum class Status {
        Read,        // `text` holds the file
        Missing,     // nothing at the path
        Damaged,     // not a regular file, too large, or unreadable: set it aside
        OutOfReach,  // there, but the game may not open it: left alone
    };
    Status status = Status::Missing;
    std::string text;
    std::string why;  // what is wrong, for the log; empty when Read or Missing
};

// Reads the whole file at `path`, of at most `limit` bytes.
DataFileRead ReadDataFile(const std::string& path, size_t limit);

// Moves a damaged file out of the way as path + ".corrupt-" + UTC time, so that the game starts
// without it and it stays for a look; returns the new name, or empty when it could not be moved.
std::string SetAsideDataFile(const std::string& path);

// Replaces the file at `path` with `bytes`, readable by the player alone. The temporary file
// path + ".tmp" is removed first when stale and created anew; neither name is followed if it is
// a link. False with the reason in `why`.
bool WritePrivateFile(const std::string& path, std::string_view bytes, std::string& why);

// Bytes from outside (a server's reply, a file's value) as the log shows them: in quotes, every
// control character and every non-ASCII byte escaped, and cut at `limit` bytes with the full
// length said, so no reply can forge a log line, talk to a terminal or fill the disk.
std::string ForeignText(std::string_view bytes, size_t limit = 120);

}  // namespace velmora
