/*
 * Turns one reminder into a libnotify notification: fetch the function table, build the
 * notification, show it, release it.
 */
#include "platform/notify/DesktopPopup.h"
#include "platform/notify/NotifyFunctions.h"
#include "platform/notify/NotifyLibrary.h"

namespace velmora {

LibnotifyPopup::LibnotifyPopup() : LibnotifyPopup(NotifyLibrary::Process()) {}

LibnotifyPopup::LibnotifyPopup(NotifyLibrary& library) : library_(library) {}

bool LibnotifyPopup::Show(const std::string& title, const std::string& text,
                          const std::string& icon, std::string& error) {
    const NotifyFunctions* notify = library_.Functions();
    // There is no GError to read without the table, so the library's own reason is passed on.
    if (!notify) {
        error = library_.failure();
        return false;
    }
    NotifyNotification* n = notify->notification_new(title.c_str(), text.c_str(),
                                                     icon.empty() ? nullptr : icon.c_str());
    GError* e = nullptr;
    const bool shown = notify->notification_show(n, &e);
    // The message belongs to the GError, so it is copied before error_free; the fixed text covers
    // a failure that left no message.
    if (!shown) error = e && e->message ? e->message : "no notification service answered";
    if (e) notify->error_free(e);
    notify->object_unref(n);
    return shown;
}

}  // namespace velmora
