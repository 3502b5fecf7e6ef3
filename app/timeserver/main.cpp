// velmora-timeserver: the game's time and version server, on this machine by default.
#include <CLI/CLI.hpp>

#include <pthread.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <thread>

#include "app/timeserver/TimeServer.h"

namespace {

// Gives the current time in UTC, the zone of the time answer too, but without --clock-offset: log
// lines show the machine's own clock even when the answers are shifted.
std::string Stamp() {
    std::time_t t = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    velmora::TimeServerOptions o;
    std::string timeFault = "none";
    std::string versionFault = "none";
    bool printPort = false;
    CLI::App app{
        "velmora-timeserver: answers the game's time (GET /ServerTimeET.php, UTC, "
        "month-day-year/hour:minute:second) and its current version (GET /Version.php)."};
    app.add_option("--address", o.address, "Address to listen on (this machine only by default)")
        ->capture_default_str();
    app.add_option("--port", o.port, "Port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--version-answer", o.version, "The version /Version.php answers")
        ->capture_default_str();
    app.add_option("--clock-offset", o.clockOffsetSeconds,
                   "Seconds added to this machine's clock in the time answer (may be negative)")
        ->capture_default_str();
    app.add_option("--latency", o.latencySeconds, "Seconds to wait before every answer")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    // These words must stay a subset of what ServerFaultName returns: the lookups after parsing
    // dereference their result unchecked, so a word accepted here but unknown there would read an
    // empty optional.
    const auto faults = CLI::IsMember({"none", "status-500", "empty", "garbage", "no-answer"});
    app.add_option(
           "--time-fault", timeFault,
           "How /ServerTimeET.php fails: none, status-500, empty (an empty answer), garbage "
           "(an answer that is not a time), no-answer (holds the connection silent)")
        ->capture_default_str()
        ->check(faults);
    app.add_option("--version-fault", versionFault, "How /Version.php fails, the same ways")
        ->capture_default_str()
        ->check(faults);
    app.add_flag("--print-port", printPort,
                 "Print the port on the first line of standard output once listening");
    // Returns from main on a bad option or on --help, so the port range and the fault names hold
    // from here on.
    CLI11_PARSE(app, argc, argv);
    o.timeFault = *velmora::ServerFaultFromName(timeFault);
    o.versionFault = *velmora::ServerFaultFromName(versionFault);

    // Interrupt and terminate are taken by one thread that waits for them, never by a thread in
    // the middle of an answer: every thread the server makes inherits them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The mask has to be set before the first thread starts, since a thread copies its creator's
    // mask at creation. sigwait needs the signals blocked too; otherwise SIGTERM could take its
    // default action and end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    velmora::TimeServer server(
        o, [](const std::string& line) { std::cerr << Stamp() << " " << line << std::endl; });
    std::string error;
    if (!server.Bind(error)) {
        std::cerr << "velmora-timeserver: " << error << "\n";
        return 1;
    }
    // With --port 0 the number is known only after Bind. std::endl flushes it, so a program
    // reading through a pipe gets it while the server runs.
    if (printPort) std::cout << server.port() << std::endl;
    std::cerr << Stamp() << " velmora-timeserver listening on http://" << o.address << ":"
              << server.port() << " (version " << o.version << ", clock offset "
              << o.clockOffsetSeconds << " s, time fault " << timeFault << ", version fault "
              << versionFault << ")" << std::endl;
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
    });
    server.Serve();
    // Serving may also end on its own (the socket failed): the stopper is woken to finish.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // After a stop by signal the stopper is already past sigwait, and the extra SIGTERM stays
    // blocked in it. The join must precede the return: the stopper holds server and stopSignals by
    // reference.
    stopper.join();
    return 0;
}
