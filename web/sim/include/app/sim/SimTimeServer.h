#pragma once
// The simulation's time server as the Node build has it (web/sim/CMakeLists.txt puts this folder
// before the sources, so the simulation includes this form): a WebAssembly program in Node has
// no socket to serve on and no thread to serve from, so nobody listens, whatever fault was asked
// for, and the simulated game plays its offline road, as on the desktop with `--faults
// no-time-server` (tests/web compares the two). Same interface as app/sim/SimTimeServer.h.
#include <atomic>
#include <string>

#include "app/sim/SimOptions.h"
#include "engine/core/DateTime.h"

namespace velmora::sim {

class SimTimeServer {
  public:
    SimTimeServer(TimeServerFault, DateTime start) : now_(start.ticks) {}
    const std::string& address() const { return address_; }
    void Follow(DateTime now) { now_.store(now.ticks); }

  private:
    std::atomic<int64_t> now_;
    std::string address_;
};

}  // namespace velmora::sim
