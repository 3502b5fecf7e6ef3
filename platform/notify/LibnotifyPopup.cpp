#include <libnotify/notify.h>

#include "platform/notify/DesktopPopup.h"

namespace velmora {

LibnotifyPopup::LibnotifyPopup() {
    // Only names the application; the session bus is reached at the first bubble.
    initialised_ = notify_init("Velmora");
}

LibnotifyPopup::~LibnotifyPopup() {
    if (initialised_) notify_uninit();
}

bool LibnotifyPopup::Show(const std::string& title, const std::string& text,
                          const std::string& icon, std::string& error) {
    if (!initialised_) {
        error = "the notification library could not start";
        return false;
    }
    NotifyNotification* n =
        notify_notification_new(title.c_str(), text.c_str(), icon.empty() ? nullptr : icon.c_str());
    GError* e = nullptr;
    const bool shown = notify_notification_show(n, &e);
    if (!shown) error = e && e->message ? e->message : "no notification service answered";
    if (e) g_error_free(e);
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace velmora
