#pragma once
// NotifyLibrary: libnotify, loaded the first time a reminder is to be shown on the desktop. A
// bubble is shown only while the game is out of focus, so most sessions never need it, and a
// start without it maps none of gio, gobject and gdk-pixbuf. The few functions the bubble calls
// (libnotify's and the glib ones that come with it) are looked up once into a table, and the
// game introduces itself to the notification service then.
#include <memory>
#include <mutex>
#include <string>

#include "platform/loader/SharedLibrary.h"

namespace velmora {

// The table of functions; its types come from libnotify's headers, so it is only defined where
// the bubble is made (platform/notify/NotifyFunctions.h).
struct NotifyFunctions;

class NotifyLibrary {
  public:
    static constexpr const char* kFileName = "libnotify.so.4";

    // Nothing is loaded until Functions() is first asked.
    explicit NotifyLibrary(std::string file = kFileName, SharedLibrary::Opener open = nullptr);
    ~NotifyLibrary();
    NotifyLibrary(const NotifyLibrary&) = delete;
    NotifyLibrary& operator=(const NotifyLibrary&) = delete;

    // The table, loading the library on the first call; null when it cannot be had, and then
    // failure() says why. Later calls give the same answer without trying again, so a missing
    // library is logged once however many reminders come due.
    const NotifyFunctions* Functions();
    std::string failure() const;

    // The game's one library, shared by every bubble: libnotify's set-up is for the whole
    // process, so one bubble letting go of it would leave the others without.
    static NotifyLibrary& Process();

  private:
    void Load();

    std::string file_;
    SharedLibrary::Opener open_;
    std::once_flag once_;
    std::unique_ptr<NotifyFunctions> functions_;  // set once usable
    std::string failure_;
};

}  // namespace velmora
