#include "app/sim/SimTimeServer.h"

#include "app/timeserver/TimeServer.h"
#include "engine/core/Log.h"

namespace velmora::sim {

SimTimeServer::SimTimeServer(TimeServerFault fault, DateTime start) : now_(start.ticks) {
    TimeServerOptions o;
    o.port = 0;
    switch (fault) {
        case TimeServerFault::Status500:
            o.timeFault = o.versionFault = ServerFault::Status500;
            break;
        case TimeServerFault::Garbage:
            o.timeFault = o.versionFault = ServerFault::Garbage;
            break;
        case TimeServerFault::Slow:
            // Slow, but inside the game's 5 s timeout: the check waits and then goes on. (The
            // simulation waits for each answer in real time, so a longer one costs real seconds.)
            o.latencySeconds = 0.4;
            break;
        case TimeServerFault::None:
        case TimeServerFault::Unreachable:
            break;
    }
    server_ = std::make_unique<TimeServer>(o, TimeServer::LogLine{}, [this] {
        return DateTime{now_.load(), DateTimeKind::Utc}.ToSystemClock();
    });
    std::string error;
    if (!server_->Bind(error)) {
        Log::Warn("The simulation's time server cannot start ({}); the game plays offline", error);
        server_.reset();
        return;
    }
    address_ = "http://127.0.0.1:" + std::to_string(server_->port());
    if (fault == TimeServerFault::Unreachable) {
        // The port is let go of again: the game's requests find nobody listening there.
        server_.reset();
        return;
    }
    server_->ServeInBackground();
}

SimTimeServer::~SimTimeServer() = default;

}  // namespace velmora::sim
