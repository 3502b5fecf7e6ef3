// A reminder bubble from a browser page: the page's notifications, where the player has allowed
// them (the page asks at the first touch); else nothing is shown and the game goes on.
#include <emscripten.h>

#include "platform/notify/SystemPopup.h"

namespace velmora {

namespace {

// clang-format off
EM_JS(int, velmora_notify, (const char* title, const char* text), {
    if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
    try {
        new Notification(UTF8ToString(title), {body: UTF8ToString(text)});
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

class PagePopup : public DesktopPopup {
  public:
    bool Show(const std::string& title, const std::string& text, const std::string&,
              std::string& error) override {
        if (velmora_notify(title.c_str(), text.c_str())) return true;
        error = "the page may not show notifications";
        return false;
    }
};

}  // namespace

std::unique_ptr<DesktopPopup> MakeSystemPopup() {
    return std::make_unique<PagePopup>();
}

}  // namespace velmora
