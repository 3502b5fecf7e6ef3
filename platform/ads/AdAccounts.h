#pragma once
// The ad networks' account settings (services.toml, [ads]): the primary network's application id,
// the ad unit every rewarded request plays and the registered test device its requests name; the
// video network's game id, its placement and whether it runs in test mode.
#include <string>

namespace velmora {

struct AdAccounts {
    std::string appID;
    std::string wheelID;
    std::string testDevice;
    std::string gameID;
    std::string placementId;
    bool testMode = true;
};

}  // namespace velmora
