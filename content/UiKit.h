#pragma once
// Small builders for the widgets of the game's windows, so every window shares one look: cream
// panels with a chocolate outline, bold candy-coloured buttons and dark text.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace velmora {

class Button;
class GameObject;
class Image;
class Scene;
class Transform;

namespace palette {
inline constexpr Color Sky = Color::Hex(0x2B1B4A);
inline constexpr Color Cream = Color::Hex(0xFFF4E0);
inline constexpr Color Choco = Color::Hex(0x5A3321);
inline constexpr Color ChocoLight = Color::Hex(0x8A5A3C);
inline constexpr Color Wapple = Color::Hex(0xF2B33D);
inline constexpr Color Cupcake = Color::Hex(0xF27BA8);
inline constexpr Color Mint = Color::Hex(0x4CC9A6);
inline constexpr Color Berry = Color::Hex(0xD9466F);
inline constexpr Color Ink = Color::Hex(0x2E1C14);
inline constexpr Color White = Color::White();
inline constexpr Color Shade = Color(0, 0, 0, 0.6f);
}  // namespace palette

// Anchors: where in the parent a widget hangs.
enum class Anchor { Center, Top, Bottom, TopLeft, TopRight, BottomLeft };

class UiKit {
  public:
    explicit UiKit(Scene& scene) : scene_(scene) {}

    // A widget with a rectangle and nothing drawn.
    GameObject* Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                     Anchor anchor = Anchor::Center);
    // Fills its parent.
    GameObject* Fill(const std::string& name, GameObject* parent);
    Image* Panel(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                 Anchor anchor = Anchor::Center);
    Text* Label(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                const std::string& text, int fontSize, Color color = palette::Ink,
                Anchor anchor = Anchor::Center, TextAlign align = TextAlign::MiddleCenter);
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                       const std::string& label, Color color, std::function<void()> onClick,
                       int fontSize = 56, Anchor anchor = Anchor::Center);
    // A full-screen dimming layer that catches every press.
    GameObject* Shade(const std::string& name, GameObject* parent);
    // A window: a full-screen shade named "Shade" that blocks what is under it and a centred
    // panel named "Panel" with a title. Hidden until the game shows it.
    GameObject* Window(const std::string& name, GameObject* parent, const std::string& title,
                       Vec2 panelSize);

  private:
    Scene& scene_;
};

}  // namespace velmora
