/*
 * Looks the path up once, makes the folder if nothing is there, then asks the system whether this
 * process may write in it. An unwritable folder still returns true, with `writable` false and
 * `why` filled.
 */
#include "app/datafolder/DataFolderCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>

namespace velmora {

bool PrepareDataFolder(const std::string& dir, bool& writable, std::string& why) {
    namespace fs = std::filesystem;
    writable = false;
    if (dir.empty()) {
        why = "no folder given";
        return false;
    }
    std::error_code ec;
    const fs::file_status st = fs::status(dir, ec);
    // Both codes mean nothing stands at this path, which leads on to making it; other errors, such
    // as a denied lookup, end here.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        why = "cannot be looked at: " + ec.message();
        return false;
    }
    if (!fs::exists(st)) {
        // The folders above it as any program makes them; the data folder itself the player's
        // alone, since it holds the save.
        std::string leaf = dir;
        while (leaf.size() > 1 && leaf.back() == '/') leaf.pop_back();
        // With its last slash kept, "a/b/" would have "a/b" as parent, and create_directories
        // would make the data folder itself with ordinary permissions.
        const fs::path parent = fs::path(leaf).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        if (ec || (::mkdir(leaf.c_str(), 0700) != 0 && errno != EEXIST)) {
            why = "cannot be made: " + (ec ? ec.message() : std::generic_category().message(errno));
            return false;
        }
    } else if (!fs::is_directory(st)) {
        why = "is a file, not a folder";
        return false;
    }
    writable = ::access(dir.c_str(), W_OK) == 0;
    if (!writable) why = "cannot be written: " + std::generic_category().message(errno);
    return true;
}

}  // namespace velmora
