/*
 * Draws a player's style of play once, when it is built.
 */
#include "app/sim/PlayerLife.h"

#include <algorithm>

namespace velmora::sim {

PlayerLife::PlayerLife(Policy policy, uint64_t seed, int sessionRuns, double boredBy)
    : policy_(policy), sessionRuns_(std::max(1, sessionRuns)), rng_(seed * 7919 + 17) {
    if (!LivesDays(policy)) return;  // the autoplay and random players keep their old ways
    // The draws share one random source, so reordering them changes every seed's player.
    style_.steerEvery = Draw(2, 5);
    style_.mistakesPerThousand = Draw(4, 30);
    style_.lookAhead = static_cast<float>(Draw(10, 16));
    style_.boredAfterSeconds = std::min<double>(Draw(150, 420), boredBy);
    style_.boostPercent = Draw(10, 60);
}

}  // namespace velmora::sim
