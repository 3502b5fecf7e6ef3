#pragma once
// The game screen: every object, template, window and clip of the game, built in code.
#include <functional>
#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Scene.h"
#include "platform/ads/AdAccounts.h"

#include <memory>

namespace velmora {

class DeviceClock;
class GameService;
class LocalNotifications;
class FallbackAdClient;
class PrimaryAdClient;
class VideoAdClient;
class SaveFiles;
class WebClient;

struct GameSetup {
    std::string assetFolder;  // tuning.toml, course sets, texts
    // The device's clock; empty: the system clock. Tests and the simulation move it.
    std::shared_ptr<DeviceClock> deviceClock;
    // The web client that reaches the time server; empty: the real one (libcurl).
    std::shared_ptr<WebClient> web;
    // Base address of the time server (services.toml); empty: the game plays offline.
    std::string timeServer;
    // The device's reminders; empty: desktop reminders kept in the data folder.
    std::shared_ptr<LocalNotifications> notifications;
    // The game's store page, followed by the game's identifier.
    std::string storeAddress = "market://details?id=";
    // The file operations the save store uses; empty: the real file system. The simulation
    // injects failing ones.
    std::shared_ptr<SaveFiles> saveFiles;
    // The rewarded-video networks (primary, video, fallback); empty: the game's local networks,
    // answering at once, every request as a video that failed to load (the tests, the
    // simulation). The game itself passes the local networks of services.toml.
    std::shared_ptr<PrimaryAdClient> primaryAds;
    std::shared_ptr<VideoAdClient> videoAds;
    std::shared_ptr<FallbackAdClient> fallbackAds;
    // The networks' account settings (services.toml).
    AdAccounts adAccounts;
    // The game service (sign-in, achievements, leaderboards); empty: one that keeps the reports
    // in memory (tests, the simulation). The game itself passes the local service.
    std::shared_ptr<GameService> gameService;
    // The account's identifier for each GPGSIds constant (services.toml); a constant missing
    // here is reported under its own name.
    std::map<std::string, std::string> gameServiceIds;
    // The donation page of the about window (services.toml); empty: its button is off.
    std::string donationAddress;
};

// The builder the scene runs at start and at every return to the title. The data files are read
// once, here: when one is missing or bad the builder is empty and `error` (if given) says which
// file and line, so the program can report it and stop.
ScreenBuilder MakeGameScreen(const GameSetup& setup, std::string* error = nullptr);

}  // namespace velmora
