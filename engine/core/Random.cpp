/*
 * Draws numbers from the seeded engine, except that whole-number draws use up the scripted values
 * first.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Uniform.h"

namespace velmora {

int32_t Random::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    if (!scripted_.empty()) {
        int32_t v = scripted_.front();
        scripted_.pop_front();
        // hi is excluded: a scripted 5 drawn by Range(0, 3) comes back as 2.
        return std::clamp(v, lo, hi - 1);
    }
    return static_cast<int32_t>(UniformInt(engine_, lo, static_cast<int64_t>(hi) - 1));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return static_cast<float>(lo + (hi - lo) * UniformUnit(engine_));
}

}  // namespace velmora
