#pragma once
// The libnotify and glib functions a desktop bubble calls, as NotifyLibrary finds them.
#include <libnotify/notify.h>

namespace velmora {

struct NotifyFunctions {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_notification_new) notification_new = nullptr;
    decltype(&notify_notification_show) notification_show = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
};

}  // namespace velmora
