/*
 * Builds the three local networks, each with its own script and dispatch.
 */
#include "platform/ads/LocalAdNetworks.h"

#include "platform/ads/AdThread.h"

namespace velmora {

LocalAdNetworks MakeLocalAdNetworks(const AdScripts& scripts, AdDelivery delivery) {
    // Called once per network: each stops its dispatch when destroyed, which would silence any
    // other network sharing it.
    auto dispatch = [delivery]() -> std::unique_ptr<AdDispatch> {
        if (delivery == AdDelivery::OwnThreads) return std::make_unique<AdThread>();
        return std::make_unique<InlineAdDispatch>();
    };
    return {std::make_shared<LocalPrimaryNetwork>(scripts.primary, dispatch()),
            std::make_shared<LocalVideoNetwork>(scripts.video, dispatch()),
            std::make_shared<LocalFallbackNetwork>(scripts.fallback, dispatch())};
}

}  // namespace velmora
