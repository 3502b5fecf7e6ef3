#pragma once
// Slider: a value between minValue and maxValue, dragged horizontally by the player or set by code.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color fillColor = Color::Hex(0x58C25A);
    Color backgroundColor = Color::Hex(0x3A2A20, 0.6f);
    Color handleColor = Color::White();
    bool showHandle = true;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); notifies listeners when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void AddOnValueChanged(std::function<void(float)> fn) { onChanged_.push_back(std::move(fn)); }

private:
    float Constrain(float v) const;
    float value_ = 0;
    std::vector<std::function<void(float)>> onChanged_;
};

}  // namespace velmora
