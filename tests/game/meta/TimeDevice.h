#pragma once
// A player's device over days: the true time, how far its clock is set off, its time zone,
// whether the time server can be reached and how far the server is off, and the game launched
// on it again and again with the same data folder.
#include <memory>
#include <optional>
#include <string>

#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {

class TimeDevice {
  public:
    DateTime trueNow = GameHarness::DefaultNow();
    TimeSpan clockSkew;    // device clock minus the true time
    TimeSpan zoneOffset;   // local time minus UTC
    TimeSpan serverError;  // server clock minus the true time
    bool online = true;
    // What the server answers instead of the time, when set.
    std::optional<std::string> serverSays;

    // Starts the game and lets its start-up check finish.
    GameHarness& Launch() {
        game.reset();
        GameHarness::Options o;
        o.dataFolder = folder.str();
        o.now = trueNow + clockSkew;
        o.zoneOffset = zoneOffset;
        o.serverReachable = online;
        game = std::make_unique<GameHarness>(o);
        Sync();
        game->Settle();
        return *game;
    }
    void Quit() { game.reset(); }
    // Time passes (the game, if running, is not stepped through it).
    void Pass(TimeSpan d) {
        trueNow = trueNow + d;
        Sync();
    }
    // The device's clock, zone and server as they stand now, for a running game.
    void Sync() {
        if (!game) return;
        game->clock().utc = trueNow + clockSkew;
        game->clock().zoneOffset = zoneOffset;
        game->server().offset = serverError - clockSkew;
        game->server().Reachable(online);
        if (online && serverSays) {
            game->server().timeAnswer = TestTimeServer::Answer::Body;
            game->server().timeBody = *serverSays;
        }
    }
    GameHarness& g() { return *game; }

    TempFolder folder;
    std::unique_ptr<GameHarness> game;
};

inline TimeSpan Minutes(int64_t m) {
    return TimeSpan::FromSeconds(m * 60);
}
inline TimeSpan Hours(int64_t h) {
    return TimeSpan::FromSeconds(h * 3600);
}
inline TimeSpan Days(int64_t d) {
    return TimeSpan::FromSeconds(d * 86400);
}

}  // namespace velmora::test
