#pragma once
// The reward codes a rewarded video is asked for with (GameManager::RewardedCode): each names
// what the watched video pays.
#include <cstdint>

namespace velmora::RewardCode {

inline constexpr int32_t Choco = 1;          // one choco, from the no-choco window and the store
inline constexpr int32_t WheelSpin = 2;      // one spin of the magic wheel
inline constexpr int32_t Revive = 3;         // a revive at the revive prompt
inline constexpr int32_t DoubleWapples = 4;  // the run's wapples doubled, at the result window

}  // namespace velmora::RewardCode
