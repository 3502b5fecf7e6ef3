#pragma once
// AboutController: the about window of the menu: the game's name and version, who made it, and
// a button that opens the donation page in the browser. Its back button and the device Back key
// close it the same way: the window's "Back" clip plays and the window hides 0.3 s later.
#include <string>

#include "engine/core/Ref.h"
#include "game/flow/Window.h"

namespace velmora {

class Animator;
class Button;
class Text;

class AboutController : public Window {
  public:
    AboutController();

    Animator* aboutAnim = nullptr;
    // The donation page (a setting of the outside services); empty: the button is off.
    std::string donationAddress;
    Ref<Text> versionText;
    Ref<Button> donateButton;

    void DonateButton();
    void BackButton();
    void Back() override { BackButton(); }

  protected:
    void OnOpen() override;
};

}  // namespace velmora
