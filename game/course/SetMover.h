#pragma once
// SetMover: one course set on its way up past the wafer. For now it only knows how to leave
// the course when a restart clears it; its movement comes with the course work.
#include "engine/core/Component.h"

namespace velmora {

class SetMover : public Component {
  public:
    // Removes this set from the course.
    void ResetLevel();
};

}  // namespace velmora
