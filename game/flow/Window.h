#pragma once
// Window: a window or pop-up of the game screen. It lives on the window stack from the moment
// it is shown until it is hidden, however it was shown (through Open, or by activating its
// object), so the stack always knows what is on screen. The stack draws it over the windows
// opened before it, dims the screen under the top window only, and hands the device Back key to
// the top window's Back.
//
// Windows of the game derive from this and answer OnOpen / OnClose (each time shown or hidden)
// and Back. Do not test the Back key in a window's own Update: the stack does it once a frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameObject;
class WindowStack;

class Window : public Component {
  public:
    // Shows the window over every open one; a window already open comes to the top.
    void Open();
    // Hides the window; the one under it becomes the top.
    void Close();
    bool IsOpen() const;

    // What the device Back key does while this window is on top. By default a window passes
    // the key on to the window under it (or, with none, to the game's answer for a screen
    // without windows): notes and confirmations over a window answer as that window does.
    virtual void Back();
    // Hands the Back key on as if this window were not there.
    void PassBack();
    // The closing of menu windows: the window's "Back" clip plays and the window hides a moment
    // later.
    void CloseWithBackClip(float seconds = 0.3f);

    // The full-screen shade under the panel; the stack shows it only while this is the top
    // window, so open windows never darken the screen twice.
    Ref<GameObject> shade;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Each time the window is shown or hidden.
    virtual void OnOpen() {}
    virtual void OnClose() {}

  private:
    WindowStack* FindStack();
    Ref<WindowStack> stack_;
};

}  // namespace velmora
