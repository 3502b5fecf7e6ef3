/*
 * Loads libnotify once and keeps either a table of its functions or the reason there is none. The
 * first Functions() call runs Load(), and later calls find the stored outcome. Callers ask
 * Functions() first and read failure() after a null, since before the load it is empty.
 */
#include "platform/notify/NotifyLibrary.h"

#include "engine/core/Log.h"
#include "platform/notify/NotifyFunctions.h"

namespace velmora {

NotifyLibrary::NotifyLibrary(std::string file, SharedLibrary::Opener open)
    : file_(std::move(file)), open_(open) {}

// Defined here because unique_ptr needs the complete NotifyFunctions to delete it, and the header
// only declares that type.
NotifyLibrary::~NotifyLibrary() = default;

NotifyLibrary& NotifyLibrary::Process() {
    // Never destroyed, like the library itself (see SharedLibrary).
    static NotifyLibrary* process = new NotifyLibrary();
    return *process;
}

const NotifyFunctions* NotifyLibrary::Functions() {
    std::call_once(once_, [this] { Load(); });
    return functions_.get();
}

std::string NotifyLibrary::failure() const {
    return failure_;
}

void NotifyLibrary::Load() {
    SharedLibrary library(file_, open_);
    auto f = std::make_unique<NotifyFunctions>();
    library.Find("notify_init", f->init);
    library.Find("notify_notification_new", f->notification_new);
    library.Find("notify_notification_show", f->notification_show);
    library.Find("g_error_free", f->error_free);
    library.Find("g_object_unref", f->object_unref);
    if (!library.failure().empty()) {
        failure_ = "the notification library is missing (" + library.failure() + ")";
    } else if (!f->init("Velmora")) {
        // It only names the application; the session bus is reached at the first bubble.
        failure_ = "the notification library could not start";
    } else {
        // Stored only once init has succeeded, so a table that is not null is ready for use.
        functions_ = std::move(f);
        Log::Info("Notification library {} loaded", file_);
        return;
    }
    Log::Warn("Reminders cannot be shown on the desktop: {}", failure_);
}

}  // namespace velmora
