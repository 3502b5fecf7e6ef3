#pragma once
// The magnet's last upgrade: "50% chance to go Light-Speed". From level 5 on, a magnet picked up
// starts light-speed instead, one time in two; below it a magnet is only a magnet.
#include <cstdint>

#include "engine/core/Random.h"

namespace velmora {

inline constexpr int32_t kMagnetLightSpeedLevel = 5;

// Draws only at that level, so the course's other draws stay as they were below it.
inline bool MagnetGoesLightSpeed(int32_t magnetLevel, Random& random) {
    return magnetLevel >= kMagnetLightSpeedLevel && random.Range(0, 2) == 0;
}

}  // namespace velmora
