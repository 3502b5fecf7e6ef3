#pragma once
// The game's three local networks made together, each with the script of what it does with a
// request. In the game the primary and video networks call back from threads of their own, as on
// a phone, and the fallback does its waiting on one; the tests and the simulation make them
// inline, so their frames come out the same on every run.
#include <memory>

#include "platform/ads/AdScript.h"
#include "platform/ads/LocalFallbackNetwork.h"
#include "platform/ads/LocalPrimaryNetwork.h"
#include "platform/ads/LocalVideoNetwork.h"

namespace velmora {

enum class AdDelivery { OwnThreads, Inline };

struct LocalAdNetworks {
    std::shared_ptr<LocalPrimaryNetwork> primary;
    std::shared_ptr<LocalVideoNetwork> video;
    std::shared_ptr<LocalFallbackNetwork> fallback;
};

struct AdScripts {
    AdScript primary, video, fallback;
    // Every network answering as `script` does.
    static AdScripts All(const AdScript& script) { return {script, script, script}; }
};

LocalAdNetworks MakeLocalAdNetworks(const AdScripts& scripts, AdDelivery delivery);

}  // namespace velmora
