#include "app/sim/SimTimeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/timeserver/TimeServer.h"
#include "engine/core/Log.h"

namespace velmora::sim {

namespace {

// A port of this machine that nobody listens on: bound for a moment to learn its number and let
// go of without listening, so a connection to it is refused at once.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

}  // namespace

SimTimeServer::SimTimeServer(TimeServerFault fault, DateTime start) : now_(start.ticks) {
    if (fault == TimeServerFault::Unreachable) {
        if (int port = ClosedPort()) address_ = "http://127.0.0.1:" + std::to_string(port);
        return;
    }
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
        default:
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
    server_->ServeInBackground();
}

SimTimeServer::~SimTimeServer() = default;

}  // namespace velmora::sim
