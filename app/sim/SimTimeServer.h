#pragma once
// The simulation's time server: the real velmora-timeserver, in this process on a free port of
// this machine, whose clock follows the simulated time, so that the game's start-up check and
// hourly claims go over the real web client as in play. Its faults rehearse the server's
// failures: nobody listening, a server error, an answer that is not a time, a slow answer.
#include <atomic>
#include <memory>
#include <string>

#include "app/sim/SimOptions.h"
#include "engine/core/DateTime.h"

namespace velmora {
class TimeServer;
}

namespace velmora::sim {

class SimTimeServer {
  public:
    SimTimeServer(TimeServerFault fault, DateTime start);
    ~SimTimeServer();
    // The base address the game is given; empty when no port could be had (the game is offline).
    const std::string& address() const { return address_; }
    // The true time now (not the device's reading, which a cheat moves); called by the
    // simulation after each frame.
    void Follow(DateTime now) { now_.store(now.ticks); }

  private:
    std::atomic<int64_t> now_;
    std::unique_ptr<TimeServer> server_;
    std::string address_;
};

}  // namespace velmora::sim
