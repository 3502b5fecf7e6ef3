/*
 * Moves real time by the whole frame and game time by its clamped, scaled part.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace velmora {

void Clock::Advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    realtimeSinceStartup += realSeconds;
    unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, maximumDeltaTime));
    // A negative timeScale stops game time; it never runs backwards.
    deltaTime = unscaledDeltaTime * std::max(0.0f, timeScale);
    time += deltaTime;
    ++frameCount;
}

}  // namespace velmora
