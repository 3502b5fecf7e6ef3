/*
 * Builds the part of the game's setup that reaches outside services: the time server, the
 * addresses, the ad networks and the game service. The settings are loaded first, then the command
 * line's options are laid over them, and the two later steps read the merged result. Each step
 * checks the text it needs, and the first bad value stops the work with a message naming its key.
 * The setup may be partly filled by then, so a caller should use it only after success.
 */
#include "app/velmora/ServicesSetup.h"

#include <chrono>
#include <cstdlib>

#include "content/GameScreen.h"
#include "engine/core/Log.h"
#include "game/services/GPGSIds.h"
#include "platform/ads/LocalAdNetworks.h"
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
    // Comes after the server option, so offline wins if both are set.
    if (options.offline) settings.Set("time.server", "");
    setup.timeServer = settings.timeServer();
    setup.storeAddress = settings.storeAddress();
    setup.donationAddress = settings.Text("donation.address");
    if (!setup.timeServer.empty()) Log::Info("Time server: {}", ForeignText(setup.timeServer));
    // The game service is set up only once the ad networks are.
    return AdNetworksSetup(settings, setup, error) &&
           GameServiceSetup(settings, dataFolder, setup, error);
}

namespace {

// A number of seconds from `least` to 600; false with the message naming the key.
bool Seconds(const ServiceSettings& settings, const std::string& key, double least, double& out,
             std::string& error) {
    const std::string text = settings.Text(key);
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // The end pointer catches trailing text such as "5s". The range is tested as a negated
    // "within", because a NaN, which strtod accepts, fails every comparison and would slip past a
    // test for "outside".
    if (text.empty() || *end != '\0' || !(seconds >= least && seconds <= 600)) {
        // The message knows only the lower bounds 1 and 0, the two the callers pass; another bound
        // needs its own wording here.
        error = "services.toml: " + key + " must be a number of seconds, " +
                (least > 0 ? "1" : "0") + " to 600";
        return false;
    }
    out = seconds;
    return true;
}

}  // namespace

bool AdNetworksSetup(const ServiceSettings& settings, GameSetup& setup, std::string& error) {
    AdAccounts& a = setup.adAccounts;
    a.appID = settings.Text("ads.primary_app_id");
    a.wheelID = settings.Text("ads.primary_ad_unit");
    a.testDevice = settings.Text("ads.primary_test_device");
    a.gameID = settings.Text("ads.video_game_id");
    a.placementId = settings.Text("ads.video_placement");
    const std::string testMode = settings.Text("ads.video_test_mode");
    if (testMode != "true" && testMode != "false") {
        error = "services.toml: ads.video_test_mode must be \"true\" or \"false\"";
        return false;
    }
    a.testMode = testMode == "true";
    double length = 0;
    if (!Seconds(settings, "ads.length_seconds", 1, length, error)) return false;
    AdScripts scripts;
    // The pairs hold pointers into scripts, so what the loop reads lands there although each pair
    // is a copy. The name also forms the keys, as in ads.video_answer and ads.video_delay_seconds.
    for (auto [name, script] :
         {std::pair{"primary", &scripts.primary}, std::pair{"video", &scripts.video},
          std::pair{"fallback", &scripts.fallback}}) {
        const std::string key = std::string("ads.") + name + "_answer";
        if (!ParseAdAnswer(settings.Text(key), script->answer)) {
            error = "services.toml: " + key + " must be " + kAdAnswerWords;
            return false;
        }
        if (!Seconds(settings, std::string("ads.") + name + "_delay_seconds", 0,
                     script->delaySeconds, error))
            return false;
        script->videoSeconds = length;
    }
    // Made only after all three scripts have passed, so a bad value leaves the setup's networks as
    // they were.
    LocalAdNetworks ads = MakeLocalAdNetworks(scripts, AdDelivery::OwnThreads);
    setup.primaryAds = ads.primary;
    setup.videoAds = ads.video;
    setup.fallbackAds = ads.fallback;
    return true;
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
    // Converted after the range check, which keeps the product at 600000 or less; fractions of a
    // millisecond are dropped, so 1.5 gives 1500.
    local.slowSignIn = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    // Records the identifier the settings give for a constant, or the constant itself when they
    // give none, so each name has an entry that is not empty.
    auto name = [&](const std::string& constant) {
        const std::string id = settings.Text("games." + constant);
        setup.gameServiceIds[constant] = id.empty() ? constant : id;
    };
    for (const std::string& c : GPGSIds::achievements()) name(c);
    for (const std::string& c : GPGSIds::leaderboards()) {
        name(c);
        // Needs the call above to have run: it takes the identifier just recorded, so the service
        // and the setup agree on each leaderboard's name.
        local.leaderboards.push_back(setup.gameServiceIds[c]);
    }
    local.databasePath = (dataFolder.empty() ? std::string(".") : dataFolder) + "/gameservice.db";
    setup.gameService = std::make_shared<LocalGameService>(std::move(local));
    return true;
}

}  // namespace velmora
