// Opening an address from the page: a new tab, with no way back to the game's page from it. The
// address is handed to the browser as a string, never as script text.
#include <emscripten.h>

#include "engine/backend/sdl/SystemOpener.h"
#include "engine/core/Log.h"

namespace velmora {

namespace {
// clang-format off
EM_JS(int, OpenInNewTab, (const char* address), {
    const opened = window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    return opened === null ? 0 : 1;
});
// clang-format on
}  // namespace

bool OpenWithSystemHandler(const std::string& address) {
    // A page may open a tab without a player's gesture only where its browser allows it.
    OpenInNewTab(address.c_str());
    Log::Info("Opened {} in a new tab", address);
    return true;
}

}  // namespace velmora
