#pragma once
// InputField: a line of text the player types into after pressing the field. Return or a press
// elsewhere ends the edit and tells the listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class InputField : public Component {
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;

    bool isFocused() const { return focused_; }
    void Focus() { focused_ = true; }
    // Ends the edit and notifies the end-edit listeners.
    void EndEdit();
    void AddOnEndEdit(std::function<void(const std::string&)> fn) { onEndEdit_.push_back(std::move(fn)); }
    void AddOnValueChanged(std::function<void(const std::string&)> fn) { onChanged_.push_back(std::move(fn)); }
    // Applies typed text and editing keys; the UI system calls it each frame while focused.
    void Type(const std::string& typed, bool backspace, bool submit);

private:
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> onEndEdit_, onChanged_;
};

}  // namespace velmora
