#include "app/timeserver/TimeServer.h"

#include <httplib.h>

#include <cstdio>

namespace velmora {

std::optional<ServerFault> ServerFaultFromName(const std::string& name) {
    for (ServerFault f : {ServerFault::None, ServerFault::Status500, ServerFault::EmptyBody,
                          ServerFault::Garbage, ServerFault::NoAnswer})
        if (name == ServerFaultName(f)) return f;
    return std::nullopt;
}

const char* ServerFaultName(ServerFault fault) {
    switch (fault) {
        case ServerFault::None:
            return "none";
        case ServerFault::Status500:
            return "status-500";
        case ServerFault::EmptyBody:
            return "empty";
        case ServerFault::Garbage:
            return "garbage";
        case ServerFault::NoAnswer:
            return "no-answer";
    }
    return "none";
}

TimeServer::TimeServer(TimeServerOptions options, LogLine log, UtcClock clock)
    : options_(std::move(options)),
      log_(std::move(log)),
      clock_(clock ? std::move(clock) : UtcClock([] { return std::chrono::system_clock::now(); })),
      server_(std::make_unique<httplib::Server>()) {
    // A game asks a few times a session, so every answer closes its connection: a connection
    // kept open would only keep a worker polling it, and keep a stop waiting for its idle
    // timeout (five seconds at the end of every simulation).
    server_->set_keep_alive_max_count(1);
    auto answer = [this](ServerFault fault, const std::string& good, httplib::Response& res) {
        if (options_.latencySeconds > 0) Hold(options_.latencySeconds);
        // The game's page may read the answers from wherever it is served: they are the time of
        // day and a version number, asked with no credentials.
        res.set_header("Access-Control-Allow-Origin", "*");
        switch (fault) {
            case ServerFault::None:
                res.set_content(good, "text/plain");
                break;
            case ServerFault::Status500:
                res.status = 500;
                res.set_content("server error", "text/plain");
                break;
            case ServerFault::EmptyBody:
                res.set_content("", "text/plain");
                break;
            case ServerFault::Garbage:
                res.set_content("<html>not a time</html>", "text/html");
                break;
            case ServerFault::NoAnswer:
                // The connection stays open and silent until the caller gives up.
                Hold(options_.noAnswerHoldSeconds);
                res.status = 503;
                break;
        }
    };
    server_->Get(
        "/ServerTimeET.php", [this, answer](const httplib::Request&, httplib::Response& res) {
            auto now = clock_() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                      std::chrono::duration<double>(options_.clockOffsetSeconds));
            answer(options_.timeFault, TimeReply(now), res);
        });
    server_->Get("/Version.php", [this, answer](const httplib::Request&, httplib::Response& res) {
        answer(options_.versionFault, options_.version, res);
    });
    server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (log_)
            log_(req.method + " " + req.path + " from " + req.remote_addr + " -> " +
                 std::to_string(res.status) + " \"" + res.body + "\"");
    });
}

TimeServer::~TimeServer() {
    Stop();
}

bool TimeServer::Bind(std::string& error) {
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.address);
    } else {
        port_ = server_->bind_to_port(options_.address, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        error = "cannot listen on " + options_.address + ":" + std::to_string(options_.port);
        return false;
    }
    return true;
}

void TimeServer::Serve() {
    server_->listen_after_bind();
}

void TimeServer::ServeInBackground() {
    thread_ = std::thread([this] { Serve(); });
    // The port is already bound, so a request made now waits in the queue; this only lets the
    // caller know the server is answering.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TimeServer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void TimeServer::Hold(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

std::string TimeServer::TimeReply(std::chrono::system_clock::time_point utc) {
    using namespace std::chrono;
    const auto day = floor<days>(utc);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{floor<seconds>(utc - day)};
    char text[48];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d/%02ld:%02ld:%02ld",
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(ymd.year()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

}  // namespace velmora
