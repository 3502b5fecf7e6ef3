/*
 * Works out the desktop's pictures folder from environment variables and one text file.
 * DesktopPicturesFolder picks the configuration folder and hands it to PicturesFolderFrom, which
 * scans the file line by line, unquotes the value and turns it into an absolute path. Nothing is
 * kept between calls, so a changed file is seen the next time.
 */
#include "game/meta/PicturesFolder.h"

#include <cstdlib>
#include <fstream>

namespace velmora {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The value of a line such as XDG_PICTURES_DIR="$HOME/Pictures": what stands between the quotes,
// with the file's backslash escapes undone.
std::optional<std::string> QuotedValue(const std::string& rest) {
    const std::string v = Trim(rest);
    // The size test keeps a lone quote from passing as both the opening and the closing one.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        // A backslash right before the closing quote has nothing left to escape and stays as it
        // is.
        if (v[i] == '\\' && i + 2 < v.size()) ++i;
        out += v[i];
    }
    return out;
}

}  // namespace

std::optional<std::string> PicturesFolderFrom(const std::string& configHome,
                                              const std::string& home) {
    std::ifstream in(configHome + "/user-dirs.dirs");
    if (!in) return std::nullopt;
    std::optional<std::string> found;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || Trim(line.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
        // A later line with a malformed value also replaces an earlier good one, and the result is
        // then nothing.
        found = QuotedValue(line.substr(eq + 1));  // the last line wins, as for the desktop
    }
    if (!found) return std::nullopt;
    const std::string& v = *found;
    if (v == "$HOME" || v == "$HOME/") return std::nullopt;
    if (v.rfind("$HOME/", 0) == 0) {
        if (home.empty()) return std::nullopt;
        // Cutting five characters keeps the slash: "$HOME/Pictures" with home "/home/ann" gives
        // "/home/ann/Pictures".
        return home + v.substr(5);
    }
    if (!v.empty() && v[0] == '/') return v;
    return std::nullopt;  // neither under the home folder nor absolute: not a place to write
}

std::optional<std::string> DesktopPicturesFolder() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string homeFolder = home ? home : "";
    // A relative XDG_CONFIG_HOME is ignored as if unset.
    std::string configHome = config && config[0] == '/' ? config : "";
    if (configHome.empty()) {
        if (homeFolder.empty()) return std::nullopt;
        configHome = homeFolder + "/.config";
    }
    return PicturesFolderFrom(configHome, homeFolder);
}

}  // namespace velmora
