#pragma once
// TimeServer: the game's time server for one machine. GET /ServerTimeET.php answers the UTC time
// as month-day-year/hour:minute:second; GET /Version.php answers the game's current version. Its
// clock can be set off, its answers slowed, and either endpoint made to fail in each of the ways
// a real server can (an error status, an empty answer, an answer that is not a time, no answer),
// so that players, tests and the simulation can go down every road of the game's start-up check.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace velmora {

enum class ServerFault { None, Status500, EmptyBody, Garbage, NoAnswer };

// "none", "status-500", "empty", "garbage", "no-answer".
std::optional<ServerFault> ServerFaultFromName(const std::string& name);
const char* ServerFaultName(ServerFault fault);

struct TimeServerOptions {
    std::string address = "127.0.0.1";
    int port = 8080;  // 0: any free port
    std::string version = "1.0.0";
    double clockOffsetSeconds = 0;  // added to the machine's UTC clock
    double latencySeconds = 0;      // wait before each answer
    ServerFault timeFault = ServerFault::None;
    ServerFault versionFault = ServerFault::None;
    // A request with no answer is held this long at most (and never past Stop).
    double noAnswerHoldSeconds = 60;
};

class TimeServer {
  public:
    using LogLine = std::function<void(const std::string&)>;
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    explicit TimeServer(TimeServerOptions options, LogLine log = {}, UtcClock clock = {});
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // Binds the address and port; false with the reason when it cannot.
    bool Bind(std::string& error);
    int port() const { return port_; }
    // Serves until Stop (blocking).
    void Serve();
    // Serves on a thread of its own until Stop or destruction.
    void ServeInBackground();
    void Stop();

    // The reply body of the time endpoint for a moment.
    static std::string TimeReply(std::chrono::system_clock::time_point utc);

  private:
    void Hold(double seconds);  // waits, but not past Stop

    TimeServerOptions options_;
    LogLine log_;
    UtcClock clock_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
};

}  // namespace velmora
