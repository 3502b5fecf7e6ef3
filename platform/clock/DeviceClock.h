#pragma once
// DeviceClock: the device's own clock. Every reading the game takes of the time of day goes
// through it, in UTC or in the device's local time, so that tests and the simulation can move
// the clock: days ahead, into another time zone, or back, as a player may set it.
#include "engine/core/DateTime.h"

namespace velmora {

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    // The device's reading in UTC (kind UTC).
    virtual DateTime UtcNow() const = 0;
    // The same moment on the device's wall clock, in its time zone (kind local).
    virtual DateTime LocalNow() const = 0;
    // The device's offset from UTC now (local time minus UTC), from one reading: a local and a
    // UTC reading taken one after the other differ by the time between them as well, which
    // would take an hour off a whole-hour zone east of UTC once cut to whole hours.
    virtual TimeSpan UtcOffset() const = 0;
};

// The machine's real clock and time zone.
class SystemDeviceClock : public DeviceClock {
  public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    TimeSpan UtcOffset() const override;
};

}  // namespace velmora
