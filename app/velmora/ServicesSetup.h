#pragma once
// Where the game's outside services are, for a game started from the command line: the defaults
// of assets/services.toml, the player's own services.toml in the data folder over them, and the
// --time-server / --offline options over both.
#include <string>

namespace velmora {

struct GameSetup;
class ServiceSettings;

struct ServiceOptions {
    std::string timeServer;  // --time-server: empty unless given
    bool offline = false;    // --offline
};

// Fills the setup's time server, store address and game service. False with "file:line: ..." on a
// bad file.
bool LoadServices(const std::string& assetFolder, const std::string& dataFolder,
                  const ServiceOptions& options, GameSetup& setup, std::string& error);
// The local ad networks, each answering as the settings' [ads] section says, with the accounts
// of that section. False with the reason on a bad value.
bool AdNetworksSetup(const ServiceSettings& settings, GameSetup& setup, std::string& error);
// The local game service on the data folder's records, with the sign-in and the account's
// identifiers of the settings' [games] section. False with the reason on a bad value.
bool GameServiceSetup(const ServiceSettings& settings, const std::string& dataFolder,
                      GameSetup& setup, std::string& error);

}  // namespace velmora
