/*
 * Screens the addresses the game asks to open and passes accepted ones to the backend's hook,
 * hands queued focus changes to the frame, and picks the data folder from the environment.
 */
#include "engine/input/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace velmora {

bool Application::IsOpenableAddress(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme;
    // Lower-cased for the comparison only, so "HTTPS:" passes and the address is handed on as
    // written.
    for (size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    if (scheme != "http" && scheme != "https" && scheme != "market") return false;
    // One address, one argument: no spaces or control characters inside it, and nothing after
    // the scheme that a handler could read as an option.
    if (colon + 1 >= url.size() || url[colon + 1] == '-') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Log::Warn("Not opening \"{}\": only http, https and market addresses are opened", url);
        return false;
    }
    // Recorded even when no urlOpener is set, and the result is still true then.
    openedUrls_.push_back(url);
    if (urlOpener) urlOpener(url);
    return true;
}

std::vector<bool> Application::TakeFocusEvents() {
    std::vector<bool> out;
    // The swap empties the queue, so each focus change is taken once.
    out.swap(pendingFocus_);
    return out;
}

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velmora";
    return "./velmora-data";
}

}  // namespace velmora
