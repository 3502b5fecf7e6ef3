#pragma once
// What the drawing caches hash their keys with: a running mix of 64-bit values, and a float's
// bits (so two keys differ when their floats do, to the last bit).
#include <cstdint>
#include <cstring>

namespace velmora {

inline uint64_t HashMix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

inline uint32_t FloatBits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace velmora
