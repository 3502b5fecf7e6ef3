#pragma once
// The windows of the start-up check: the warning that the device clock was changed, the note
// that a newer version is out (it offers the store page or to go on), and the loading screen
// shown while the time server is asked.
#include <string>

#include "game/flow/Window.h"

namespace velmora {

class SessionManager;

class TimeWarningWindow : public Window {
  public:
    // Closing it lets the menu make its choice of prompt again.
    void OkButtonClick();
    void Back() override { OkButtonClick(); }
};

class VersionUpdateWindow : public Window {
  public:
    std::string storeAddress;  // followed by the game's identifier
    void UpdateButtonClick();
    void LaterButtonClick() { Close(); }
    void Back() override { LaterButtonClick(); }
};

class LoadingScreen : public Window {
  public:
    // The player waits for the answer; the key changes nothing.
    void Back() override {}
};

}  // namespace velmora
