#pragma once
// DesktopPopup: one notification bubble on the desktop, through the session's notification
// service (libnotify).
#include <string>

namespace velmora {

class DesktopPopup {
  public:
    virtual ~DesktopPopup() = default;
    // False, with the reason, when the desktop could not show it (no notification service).
    virtual bool Show(const std::string& title, const std::string& text, const std::string& icon,
                      std::string& error) = 0;
};

class LibnotifyPopup : public DesktopPopup {
  public:
    LibnotifyPopup();
    ~LibnotifyPopup() override;
    bool Show(const std::string& title, const std::string& text, const std::string& icon,
              std::string& error) override;

  private:
    bool initialised_ = false;
};

}  // namespace velmora
