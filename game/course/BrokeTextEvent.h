#pragma once
// BrokeTextEvent: the note that the cupcakes do not suffice. Its clip ends by calling
// "SetInactive", which hides the note again.
#include "engine/core/Component.h"

namespace velmora {

class BrokeTextEvent : public Component {
  public:
    BrokeTextEvent();
    void SetInactive();
};

}  // namespace velmora
