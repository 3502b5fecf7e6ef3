#pragma once
// OutsideServices: what the game reaches outside itself, handed in by the program (or a test):
// the device clock, the web client and the time server's address, the device's reminders, the
// store page, the three rewarded-video networks and the game service. The screen's set-up puts
// one on the screen; the controllers that need these find it by type when they start and keep
// what they take, so it may go with the screen.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "platform/ads/AdAccounts.h"
#include "platform/ads/FallbackAdClient.h"
#include "platform/ads/PrimaryAdClient.h"
#include "platform/ads/VideoAdClient.h"
#include "platform/clock/DeviceClock.h"
#include "platform/games/GameService.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/web/WebClient.h"

namespace velmora {

class OutsideServices : public Component {
  public:
    std::shared_ptr<DeviceClock> clock;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<LocalNotifications> notifications;
    std::string timeServer;    // base address; empty: offline
    std::string storeAddress;  // followed by the game's identifier
    // The rewarded-video networks: the primary one, the video network it falls through to, and
    // the fallback used once the primary has failed.
    std::shared_ptr<PrimaryAdClient> primaryAds;
    std::shared_ptr<VideoAdClient> videoAds;
    std::shared_ptr<FallbackAdClient> fallbackAds;
    AdAccounts adAccounts;
    std::shared_ptr<GameService> gameService;
    // The ad network of `field` on the scene's services, bound to the scene's main loop (an ad
    // manager takes its own this way, once); null when the scene has none.
    template <class Client>
    static std::shared_ptr<Client> BoundAdNetwork(Scene& scene,
                                                  std::shared_ptr<Client> OutsideServices::*field) {
        auto* outside = scene.Find<OutsideServices>(true);
        std::shared_ptr<Client> network = outside ? outside->*field : nullptr;
        if (network) network->BindMainLoop(&scene.mainLoop());
        return network;
    }

    // The game service account's identifier for each GPGSIds constant, by the constant's name.
    std::map<std::string, std::string> gameServiceIds;
};

}  // namespace velmora
