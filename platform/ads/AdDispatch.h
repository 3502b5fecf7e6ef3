#pragma once
// AdDispatch: where a local ad network does its work and calls back from. On a phone a network's
// client library answers from a thread of its own; AdThread is that thread. InlineAdDispatch does
// each piece of work at once on the caller's thread, for the tests and the simulation, whose
// frames must come out the same on every run.
#include <functional>

namespace velmora {

class AdDispatch {
  public:
    virtual ~AdDispatch() = default;
    // Runs `job` after `seconds`, in the order asked for among jobs of the same time.
    virtual void After(double seconds, std::function<void()> job) = 0;
    // No job runs once this returns (a job under way is waited for).
    virtual void Stop() {}
};

// Every job at once, whatever its delay.
class InlineAdDispatch : public AdDispatch {
  public:
    void After(double /*seconds*/, std::function<void()> job) override { job(); }
};

}  // namespace velmora
