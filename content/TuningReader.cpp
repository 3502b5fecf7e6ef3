#include "content/TuningReader.h"

#include <filesystem>
#include <sstream>

namespace velmora {

bool ParseTuningFile(const std::string& path, toml::table& root, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": the file is missing";
        return false;
    }
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        std::ostringstream msg;
        msg << path << ":" << e.source().begin.line << ": " << e.description();
        error = msg.str();
        return false;
    }
    return true;
}

}  // namespace velmora
