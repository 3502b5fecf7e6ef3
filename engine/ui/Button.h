#pragma once
// Button: fires its click handlers when a press that began on it ends on it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Button : public Component {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    void AddOnClick(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
    void AddOnPointerEnter(std::function<void()> fn) { onEnter_.push_back(std::move(fn)); }
    void AddOnPointerExit(std::function<void()> fn) { onExit_.push_back(std::move(fn)); }
    void RemoveAllListeners() { onClick_.clear(); }

    // What a completed press does; the UI system calls it, and so can tests.
    void Click();
    // A pointer enters the button when a press goes down on it (or slides back onto it) and
    // leaves it when the press slides off or ends.
    void PointerEnter();
    void PointerExit();
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    // The tint the backend multiplies the button's graphic by.
    Color Tint() const;

private:
    friend class UiSystem;
    std::vector<std::function<void()>> onClick_, onEnter_, onExit_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace velmora
