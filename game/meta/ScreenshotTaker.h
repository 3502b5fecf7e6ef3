#pragma once
// ScreenshotTaker: the screenshot key, in every build. B captures the screen into "Velmora" + the
// saved screenshot count + ".png" in the desktop's pictures folder (the game's data folder when
// the desktop names none), then counts the picture and saves.
#include <string>

#include "engine/core/Component.h"

namespace velmora {

class SessionManager;

class ScreenshotTaker : public Component {
  public:
    // Where the pictures go; empty: found when the first picture is taken.
    std::string folder;
    SessionManager* sesMan = nullptr;

    // Takes one picture; returns its path, empty when the capture failed.
    std::string TakeScreenshot();

    void Start() override;
    void Update() override;

  private:
    std::string Folder();
};

}  // namespace velmora
