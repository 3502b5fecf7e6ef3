#pragma once
// ButtonBehaviour: the press feedback of a button. A press on the button shrinks it by a
// fraction of its width; lifting the finger (or sliding it off) gives the button its size back,
// and so does a delayed call 3 s after the press, so a button held down does not stay small.
// Presses that come one after another without a release shrink it further each time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class ButtonBehaviour : public Component {
  public:
    ButtonBehaviour();

    // The fraction of the button's width taken off each axis while it is pressed.
    Vec3 scaler{0.05f, 0.05f, 0.0f};
    // The button's size when it started.
    Vec3 initialScale{1, 1, 1};

    static constexpr float kReturnSeconds = 3.0f;

    void OnPointerEnter();
    void OnPointerExit();
    void ReturnSize();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    bool started_ = false;
};

}  // namespace velmora
