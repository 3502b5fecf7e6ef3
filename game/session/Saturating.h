#pragma once
// Whole-number arithmetic for the score, the balances and the counters. They are 32-bit signed
// values; a sum that would pass either end stays at that end instead of wrapping to the other
// sign, so a long run or a generous reward can never turn a balance negative.
#include <cstdint>
#include <limits>

namespace velmora {

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

constexpr int32_t SaturatingMul(int32_t a, int32_t b) {
    int64_t product = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (product < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(product);
}

}  // namespace velmora
