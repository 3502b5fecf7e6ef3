#include "engine/core/Random.h"

#include <algorithm>

namespace velmora {

int32_t Random::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    if (!scripted_.empty()) {
        int32_t v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(v, lo, hi - 1);
    }
    std::uniform_int_distribution<int64_t> d(lo, static_cast<int64_t>(hi) - 1);
    return static_cast<int32_t>(d(engine_));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return static_cast<float>(lo + (hi - lo) * d(engine_));
}

}  // namespace velmora
