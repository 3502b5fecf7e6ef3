#include "app/velmora/ServicesSetup.h"

#include <chrono>
#include <cstdlib>

#include "content/GameScreen.h"
#include "engine/core/Log.h"
#include "game/services/GPGSIds.h"
#include "platform/files/DataFiles.h"
#include "platform/games/LocalGameService.h"
#include "platform/settings/ServiceSettings.h"

namespace velmora {

bool LoadServices(const std::string& assetFolder, const std::string& dataFolder,
                  const ServiceOptions& options, GameSetup& setup, std::string& error) {
    ServiceSettings settings;
    if (!settings.Load(assetFolder + "/services.toml",
                       dataFolder.empty() ? "" : dataFolder + "/services.toml", error))
        return false;
    if (!options.timeServer.empty()) settings.Set("time.server", options.timeServer);
    if (options.offline) settings.Set("time.server", "");
    setup.timeServer = settings.timeServer();
    setup.storeAddress = settings.storeAddress();
    setup.donationAddress = settings.Text("donation.address");
    if (!setup.timeServer.empty()) Log::Info("Time server: {}", ForeignText(setup.timeServer));
    return GameServiceSetup(settings, dataFolder, setup, error);
}

bool GameServiceSetup(const ServiceSettings& settings, const std::string& dataFolder,
                      GameSetup& setup, std::string& error) {
    LocalGameService::Settings local;
    if (!LocalGameService::ParseSignIn(settings.Text("games.sign_in"), local.signIn)) {
        error = "services.toml: games.sign_in must be \"succeed\", \"fail\" or \"slow\"";
        return false;
    }
    const std::string slow = settings.Text("games.slow_sign_in_seconds");
    char* end = nullptr;
    const double seconds = std::strtod(slow.c_str(), &end);
    if (slow.empty() || *end != '\0' || !(seconds >= 0 && seconds <= 600)) {
        error = "services.toml: games.slow_sign_in_seconds must be a number of seconds, 0 to 600";
        return false;
    }
    local.slowSignIn = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    auto name = [&](const std::string& constant) {
        const std::string id = settings.Text("games." + constant);
        setup.gameServiceIds[constant] = id.empty() ? constant : id;
    };
    for (const std::string& c : GPGSIds::achievements()) name(c);
    for (const std::string& c : GPGSIds::leaderboards()) {
        name(c);
        local.leaderboards.push_back(setup.gameServiceIds[c]);
    }
    local.databasePath = (dataFolder.empty() ? std::string(".") : dataFolder) + "/gameservice.db";
    setup.gameService = std::make_shared<LocalGameService>(std::move(local));
    return true;
}

}  // namespace velmora
