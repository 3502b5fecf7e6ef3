#pragma once
// The simulated world's time and the device clock that reads it. The true time is the start,
// plus the time spent away from the game, plus the seconds the game's current process has run
// (its frames); it is what the time server answers. The device clock reads the true time plus
// the shift a cheating player set on it, so an honest device agrees with the server to the tick.
#include <cstdint>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/DateTime.h"
#include "platform/clock/DeviceClock.h"

namespace velmora::sim {

class SimClock : public DeviceClock {
  public:
    explicit SimClock(DateTime start) : start_(start) {}

    // The process whose frames move the clock now; null between processes.
    void Follow(HeadlessRunner* run) {
        if (run_) base_ += Ticks(run_->scene().clock().realtimeSinceStartup);
        run_ = run;
    }
    // Time passes with nobody playing (the game in the background or closed).
    void Pass(double seconds) { base_ += Ticks(seconds); }
    // The player moves the device clock by this much (the true time does not move).
    void Shift(double seconds) { shift_ += Ticks(seconds); }
    double shiftSeconds() const { return static_cast<double>(shift_) / 1e7; }

    DateTime TrueNow() const {
        int64_t t = base_;
        if (run_) t += Ticks(run_->scene().clock().realtimeSinceStartup);
        return start_ + TimeSpan{t};
    }
    double SecondsSinceStart() const {
        return static_cast<double>((TrueNow() - start_).ticks) / 1e7;
    }

    DateTime UtcNow() const override { return TrueNow() + TimeSpan{shift_}; }
    DateTime LocalNow() const override {
        DateTime local = UtcNow();
        local.kind = DateTimeKind::Local;
        return local;
    }
    TimeSpan UtcOffset() const override { return TimeSpan{}; }

  private:
    static int64_t Ticks(double seconds) { return static_cast<int64_t>(seconds * 1e7); }
    DateTime start_;
    int64_t base_ = 0;   // ticks passed before the current process and while away
    int64_t shift_ = 0;  // ticks the device clock is set off by
    HeadlessRunner* run_ = nullptr;
};

}  // namespace velmora::sim
