#include "engine/input/Application.h"

#include <cstdlib>

namespace velmora {

void Application::OpenURL(const std::string& url) {
    openedUrls_.push_back(url);
    if (urlOpener) urlOpener(url);
}

std::vector<bool> Application::TakeFocusEvents() {
    std::vector<bool> out;
    out.swap(pendingFocus_);
    return out;
}

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velmora";
    return "./velmora-data";
}

}  // namespace velmora
