#pragma once
// CountdownTest: a debug control that runs the "GRAVITY RESUMES IN" countdown on its own, to
// check the label and the return to normal time without pausing a run.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class Text;

class CountdownTest : public Component {
  public:
    GameObject* countdown = nullptr;
    Text* countdownText = nullptr;  // found among the children of countdown
    int32_t countdownSeconds = 0;

    CountdownTest();
    void Start() override;
    void CountdownStart();

  private:
    void CountdownBegin();
};

}  // namespace velmora
