#include "app/sim/SimTimeServer.h"

#include "app/timeserver/TimeServer.h"
#include "engine/core/Log.h"

namespace velmora::sim {

SimTimeServer::SimTimeServer(bool failing, DateTime start) : now_(start.ticks) {
    TimeServerOptions o;
    o.port = 0;
    if (failing) o.timeFault = o.versionFault = ServerFault::Status500;
    server_ = std::make_unique<TimeServer>(o, TimeServer::LogLine{}, [this] {
        return DateTime{now_.load(), DateTimeKind::Utc}.ToSystemClock();
    });
    std::string error;
    if (!server_->Bind(error)) {
        Log::Warn("The simulation's time server cannot start ({}); the game plays offline", error);
        server_.reset();
        return;
    }
    server_->ServeInBackground();
    address_ = "http://127.0.0.1:" + std::to_string(server_->port());
}

SimTimeServer::~SimTimeServer() = default;

}  // namespace velmora::sim
