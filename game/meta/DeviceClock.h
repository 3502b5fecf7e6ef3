#pragma once
// DeviceClock: the device's own clock, read in UTC. The energy and reward timers read the time
// through it, so a test can set the clock wherever it needs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace velmora {

class DeviceClock : public Component {
  public:
    std::function<DateTime()> reading;  // empty: the system clock

    DateTime UtcNow() const { return reading ? reading() : DateTime::UtcNow(); }
};

}  // namespace velmora
