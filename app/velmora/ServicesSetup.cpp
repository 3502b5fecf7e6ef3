#include "app/velmora/ServicesSetup.h"

#include "content/GameScreen.h"
#include "engine/core/Log.h"
#include "platform/files/DataFiles.h"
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
    return true;
}

}  // namespace velmora
