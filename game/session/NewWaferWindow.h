#pragma once
// NewWaferWindow: the window that tells the player a wafer was earned: the wafer in its colour,
// the words for an ordinary or a special wafer, and a shower of sparkles for the special ones.
// SessionManager::NewWafer fills and shows it; its back button and the Back key close it
// through SessionManager::NewWaferBack.
#include <string>

#include "engine/core/Math.h"
#include "game/flow/Window.h"

namespace velmora {

class Animator;
class GameObject;
class Image;
class SessionManager;
class Text;

class NewWaferWindow : public Window {
  public:
    static constexpr const char* kNewWaferText = "You earned a\nnew Wafer!";
    static constexpr const char* kSpecialWaferText = "You earned a\nSpecial Wafer!";

    Image* newWaferObject = nullptr;         // the granted wafer, in its colour
    GameObject* newWaferParticle = nullptr;  // shown for special wafers
    Text* newWaferText = nullptr;
    Animator* newWaferWindowAnim = nullptr;
    SessionManager* sesMan = nullptr;

    // Puts up wafer of colour `color`, special or not.
    void Show(Color color, bool special);

    void Back() override;
};

}  // namespace velmora
