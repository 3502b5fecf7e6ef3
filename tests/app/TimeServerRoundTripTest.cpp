// Real round trips over this machine's loopback: the game's web client (its own plain-http
// socket; libcurl is only for https) asks
// velmora-timeserver, started here on a free port, in each of the ways it can answer. Each
// request is driven as the game drives it, one look a frame, until it is done.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/sim/SimTimeServer.h"
#include "app/timeserver/TimeServer.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"
#include "platform/web/CurlWebClient.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;

namespace {

// Drives a request as the frame loop would, ~90 looks a second; the elapsed wall time too.
WebResponse Drive(WebRequest& r, double* seconds = nullptr) {
    // Nothing here bounds the wait: the loop ends when the request reports itself done, so each
    // test relies on the timeout it passed to Get. The clock starts after Get has returned, so
    // time spent before this call is not measured.
    const auto start = std::chrono::steady_clock::now();
    while (!r.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(11));
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r.Response();
}

// Keeps a time server answering in the background for as long as the object lives, so a test must
// hold it in scope until its last request is done.
struct Server {
    explicit Server(TimeServerOptions o) : server(withFreePort(o)) {
        std::string error;
        // Bind has to come before ServeInBackground and before Url reads the port. A fatal
        // assertion returns from its function, which a constructor does not allow, so a failed
        // bind is recorded here and the test goes on.
        EXPECT_TRUE(server.Bind(error)) << error;
        server.ServeInBackground();
    }
    // Static, so the constructor's initializer list can call it before any member exists. Port 0
    // asks the system to pick a free port, which keeps tests running side by side from colliding.
    static TimeServerOptions withFreePort(TimeServerOptions o) {
        o.port = 0;
        return o;
    }
    // An empty path gives the bare address, which is what GameAgainstServer hands to the game.
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server.port()) + path;
    }
    TimeServer server;
};

TEST(TimeServerRoundTrip, TimeAndVersionComeBackReadable) {
    TimeServerOptions o;
    o.version = "1.4.2";
    o.clockOffsetSeconds = -3600;
    Server s(o);
    CurlWebClient web;
    auto time = web.Get(s.Url("/ServerTimeET.php"), 5);
    WebResponse t = Drive(*time);
    ASSERT_TRUE(t.Succeeded()) << t.error;
    auto parsed = ParseServerTime(t.body);
    ASSERT_TRUE(parsed) << t.body;
    auto fields = FromCalendar(*parsed);
    ASSERT_TRUE(fields);
    // With the offset of -3600, a server asked at 12:00:00 says 11:00:00: the difference is 3600
    // s, and taking 3600 away leaves about 0. The 5 s allowed below cover the request itself and
    // the whole seconds of the answer.
    const double offBy =
        (DateTime::UtcNow() - *fields).TotalSeconds() - 3600;  // the server runs an hour behind
    EXPECT_LT(std::abs(offBy), 5);

    auto version = web.Get(s.Url("/Version.php"), 2);
    WebResponse v = Drive(*version);
    ASSERT_TRUE(v.Succeeded());
    EXPECT_EQ(ParseVersion(v.body), (std::array<int32_t, 3>{1, 4, 2}));
}

TEST(TimeServerRoundTrip, EachFailureIsAFailureToTheGame) {
    struct Case {
        ServerFault fault;
        bool transferred;
        long status;
        bool readable;  // a time can be read from the body
    } cases[] = {
        {ServerFault::Status500, true, 500, false},
        {ServerFault::EmptyBody, true, 200, false},
        {ServerFault::Garbage, true, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ServerFaultName(c.fault));
        TimeServerOptions o;
        o.timeFault = c.fault;
        Server s(o);
        CurlWebClient web;
        auto r = web.Get(s.Url("/ServerTimeET.php"), 5);
        WebResponse got = Drive(*r);
        // All three answers arrive whole, so transferred is true even for the 500. The empty body
        // comes with status 200 and must still not count as a success, so neither transferred nor
        // status alone decides Succeeded().
        EXPECT_EQ(got.transferred, c.transferred);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(ParseServerTime(got.body).has_value(), c.readable);
        // The garbage answer passes the transfer's own test; only the reading of it fails.
        EXPECT_EQ(got.Succeeded(), c.fault == ServerFault::Garbage);
    }
}

TEST(TimeServerRoundTrip, ASilentServerIsGivenUpAfterTheTimeout) {
    TimeServerOptions o;
    o.timeFault = ServerFault::NoAnswer;
    Server s(o);
    CurlWebClient web;
    double seconds = 0;
    auto r = web.Get(s.Url("/ServerTimeET.php"), 5);
    WebResponse got = Drive(*r, &seconds);
    EXPECT_FALSE(got.transferred);
    EXPECT_FALSE(got.error.empty());
    // Slightly under the 5 s given to Get, because Drive starts its clock once the request is
    // already under way.
    EXPECT_GE(seconds, 4.9);
    EXPECT_LT(seconds, 9) << "the request does not wait for the server's own give-up";
}

TEST(TimeServerRoundTrip, LatencyDelaysTheAnswerWithoutBlockingTheCaller) {
    TimeServerOptions o;
    o.latencySeconds = 0.3;
    Server s(o);
    CurlWebClient web;
    auto r = web.Get(s.Url("/Version.php"), 2);
    // This look must directly follow Get: the 0.3 s of latency is the whole window in which the
    // request is sure to be unfinished.
    EXPECT_FALSE(r->Done()) << "a look at a request in flight returns at once";
    double seconds = 0;
    WebResponse got = Drive(*r, &seconds);
    EXPECT_TRUE(got.Succeeded());
    EXPECT_GE(seconds, 0.25);
}

TEST(TimeServerRoundTrip, NoServerAtTheAddressIsANetworkError) {
    int port = 0;
    {
        // The server goes away at the end of this block while its port number is kept outside, so
        // the request below goes to a port that was just in use and where nothing should be
        // listening any more.
        Server s(TimeServerOptions{});
        port = s.server.port();
    }
    CurlWebClient web;
    auto r = web.Get("http://127.0.0.1:" + std::to_string(port) + "/ServerTimeET.php", 5);
    WebResponse got = Drive(*r);
    EXPECT_FALSE(got.transferred);
    EXPECT_FALSE(got.Succeeded());
}

TEST(TimeServerRoundTrip, TheSimulationsServerFollowsTheSimulatedClockOrFailsAsTold) {
    // 4 March 2031, 05:06:07. Moved on by 60 s it is 05:07:07, which the server writes month first
    // as 03-04-2031/05:07:07.
    const DateTime start = *FromCalendar({2031, 3, 4, 5, 6, 7}, DateTimeKind::Utc);
    struct Case {
        sim::TimeServerFault fault;
        bool transferred, succeeded;
        const char* body;  // when it succeeds
    } cases[] = {
        {sim::TimeServerFault::None, true, true, "03-04-2031/05:07:07"},
        {sim::TimeServerFault::Slow, true, true, "03-04-2031/05:07:07"},
        {sim::TimeServerFault::Garbage, true, true, nullptr},
        {sim::TimeServerFault::Status500, true, false, nullptr},
        {sim::TimeServerFault::Unreachable, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        sim::SimTimeServer server(c.fault, start);
        ASSERT_FALSE(server.address().empty());
        // The server was built with the start time, so a body of 05:06:07 would show that it had
        // not followed the clock.
        server.Follow(start + TimeSpan::FromSeconds(60));
        CurlWebClient web;
        auto r = web.Get(server.address() + "/ServerTimeET.php", 5);
        WebResponse got = Drive(*r);
        EXPECT_EQ(got.transferred, c.transferred);
        EXPECT_EQ(got.Succeeded(), c.succeeded);
        if (c.body) {
            EXPECT_EQ(got.body, c.body);
        }
    }
}

}  // namespace

namespace {

// The whole game's start-up check against the real server over loopback.
struct GameAgainstServer {
    explicit GameAgainstServer(TimeServerOptions o) : server(o) {
        test::GameHarness::Options go;
        go.web = std::make_shared<CurlWebClient>();
        go.timeServer = server.Url("");
        go.now = DateTime::UtcNow();  // the server answers from this machine's clock
        game = std::make_unique<test::GameHarness>(go);
    }
    // Steps the game until its first check is over, in frames of real time.
    bool Check(double maxSeconds) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        // The flag is expected to turn true whether the check ends online or offline, so it marks
        // the end of the check and not its result. The deadline turns a stuck check into a failure
        // instead of a hang.
        while (!game->ctc().isGameInitialized) {
            if (std::chrono::steady_clock::now() > end) return false;
            // The answer comes over a real socket in real time, so a short sleep goes with each
            // frame; without it the loop would spin through frames while the server had no time to
            // reply.
            game->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Declared before the game, so it is built first, when the game needs its address, and
    // destroyed last, after the game that may still be asking it.
    Server server;
    std::unique_ptr<test::GameHarness> game;
};

TEST(TimeServerRoundTrip, TheGamesCheckGoesOnlineOrOfflineByTheServersAnswer) {
    struct Case {
        ServerFault fault;
        bool online;
    } cases[] = {{ServerFault::None, true},
                 {ServerFault::Status500, false},
                 {ServerFault::EmptyBody, false},
                 {ServerFault::Garbage, false},
                 {ServerFault::NoAnswer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ServerFaultName(c.fault));
        TimeServerOptions o;
        o.timeFault = c.fault;
        GameAgainstServer g(o);
        ASSERT_TRUE(g.Check(15)) << "the check ends, a silent server after its 5 s";
        // The two flags come from different objects and must agree as opposites. A failed check
        // makes the game offline but must not flag the session, which the last expectation holds
        // for every fault.
        EXPECT_EQ(g.game->ctc().isCurrentlyOnline, c.online);
        EXPECT_EQ(g.game->timeManager().isNotConnected, !c.online);
        EXPECT_FALSE(g.game->ses().isFlagged);
    }
}

}  // namespace
