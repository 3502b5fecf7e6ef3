#include "app/datafolder/DataFolderCheck.h"

#include <unistd.h>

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
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        why = "cannot be looked at: " + ec.message();
        return false;
    }
    if (!fs::exists(st)) {
        fs::create_directories(dir, ec);
        if (ec) {
            why = "cannot be made: " + ec.message();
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
