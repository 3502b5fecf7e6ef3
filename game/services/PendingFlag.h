#pragma once
// A flag the ad networks' threads raise and the main loop takes once a frame. Most frames
// nothing is raised: a plain load answers them, and only a raised flag pays for the locked
// exchange that takes it (and that sees what the other thread wrote before raising it).
#include <atomic>

namespace velmora {

// True once for each raising of `flag`, which it lowers.
inline bool TakePending(std::atomic<bool>& flag) {
    return flag.load(std::memory_order_relaxed) && flag.exchange(false);
}

}  // namespace velmora
