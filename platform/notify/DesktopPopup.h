#pragma once
// DesktopPopup: one notification bubble on the desktop, through the session's notification
// service (libnotify, loaded at the first bubble: see NotifyLibrary).
#include <string>

namespace velmora {

class DesktopPopup {
  public:
    virtual ~DesktopPopup() = default;
    // False, with the reason, when the desktop could not show it (no notification service).
    virtual bool Show(const std::string& title, const std::string& text, const std::string& icon,
                      std::string& error) = 0;
};

class NotifyLibrary;

class LibnotifyPopup : public DesktopPopup {
  public:
    // On the process's one libnotify.
    LibnotifyPopup();
    // On the given library, which must outlive the bubble.
    explicit LibnotifyPopup(NotifyLibrary& library);
    bool Show(const std::string& title, const std::string& text, const std::string& icon,
              std::string& error) override;

  private:
    NotifyLibrary& library_;
};

}  // namespace velmora
