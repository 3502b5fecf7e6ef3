#pragma once
// Where the game's outside services are, for a game started from the command line: the defaults
// of assets/services.toml, the player's own services.toml in the data folder over them, and the
// --time-server / --offline options over both.
#include <string>

namespace velmora {

struct GameSetup;

struct ServiceOptions {
    std::string timeServer;  // --time-server: empty unless given
    bool offline = false;    // --offline
};

// Fills the setup's time server and store address. False with "file:line: ..." on a bad file.
bool LoadServices(const std::string& assetFolder, const std::string& dataFolder,
                  const ServiceOptions& options, GameSetup& setup, std::string& error);

}  // namespace velmora
