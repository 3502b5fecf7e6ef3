#pragma once
// Identifiers of the achievements and leaderboards on the game service. Their values belong to
// the game-service account; these are the ones the local game service answers to.
#include <array>
#include <string>
#include <vector>

namespace velmora::GPGSIds {

inline const std::string leaderboard_high_score__regular = "leaderboard_high_score__regular";
inline const std::string leaderboard_high_score__extreme = "leaderboard_high_score__extreme";
inline const std::string achievement_collect_all_wafers = "achievement_collect_all_wafers";

// achievement_reached_level_1 .. achievement_reached_level_30, by level.
const std::string& achievement_reached_level(int level);
inline const std::string& achievement_reached_level_1 = achievement_reached_level(1);

// Every achievement, in the order the achievements screen lists them (the levels, then the
// wafers), and both leaderboards (REGULAR, EXTREME).
const std::vector<std::string>& achievements();
const std::vector<std::string>& leaderboards();

}  // namespace velmora::GPGSIds
