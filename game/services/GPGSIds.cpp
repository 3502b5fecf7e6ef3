/*
 * Builds the identifier lists on first use and returns references that stay valid while the
 * program runs.
 */
#include "game/services/GPGSIds.h"

namespace velmora::GPGSIds {

const std::string& achievement_reached_level(int level) {
    // Being local to the function, the table is ready even when the header's
    // achievement_reached_level_1 calls in during static initialisation.
    static const std::array<std::string, 30> ids = [] {
        std::array<std::string, 30> out;
        for (int i = 0; i < 30; ++i) out[i] = "achievement_reached_level_" + std::to_string(i + 1);
        return out;
    }();
    // Out-of-range levels are clamped: 0 gives level 1, and 35 gives level 30 at index 29.
    if (level < 1) level = 1;
    if (level > 30) level = 30;
    return ids[static_cast<size_t>(level - 1)];
}

const std::vector<std::string>& achievements() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (int level = 1; level <= 30; ++level) out.push_back(achievement_reached_level(level));
        out.push_back(achievement_collect_all_wafers);
        return out;
    }();
    return all;
}

const std::vector<std::string>& leaderboards() {
    static const std::vector<std::string> both = {leaderboard_high_score__regular,
                                                  leaderboard_high_score__extreme};
    return both;
}

}  // namespace velmora::GPGSIds
