#pragma once
// The simulation's time server as the Node build has it (web/sim/CMakeLists.txt puts this folder
// before the sources, so the simulation includes this form): a WebAssembly program in Node has
// no socket to serve on and no thread to serve from, so there is no server, the address is
// empty and the simulated game plays offline. The summary does not depend on it: the desktop's
// server answers with the simulated device clock, which the offline road checks all the same
// (tests/web compares the two summaries). Same interface as app/sim/SimTimeServer.h.
#include <atomic>
#include <string>

#include "app/sim/SimOptions.h"
#include "engine/core/DateTime.h"

namespace velmora::sim {

class SimTimeServer {
  public:
    SimTimeServer(TimeServerFault /*fault*/, DateTime start) : now_(start.ticks) {}
    const std::string& address() const { return address_; }
    void Follow(DateTime now) { now_.store(now.ticks); }

  private:
    std::atomic<int64_t> now_;
    std::string address_;
};

}  // namespace velmora::sim
