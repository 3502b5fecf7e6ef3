/*
 * Names the places of the menu's objects in the scene as slash-separated paths from the canvas
 * down, which the tests hand to the harness to click a widget, read a label or ask whether a
 * window is shown. The constants are inline, so all test files that include them share one
 * definition.
 */
#pragma once
// Where the menu's widgets and windows are, for the menu tests.

namespace velmora::test::menu {

// A prefix that ends in a slash: the caller adds the object's name, starting from a std::string
// because two plain character pointers cannot be joined.
inline constexpr const char* Tiles = "Canvas/BottomBar/Bar/";
inline constexpr const char* Penalty = "Canvas/Windows/PenaltyWindow";
inline constexpr const char* PenaltyMessage = "Canvas/Windows/PenaltyWindow/Panel/Message";
inline constexpr const char* PenaltyOK = "Canvas/Windows/PenaltyWindow/Panel/OK";
inline constexpr const char* Rating = "Canvas/Windows/PlayRatingWindow";
inline constexpr const char* RatingYes = "Canvas/Windows/PlayRatingWindow/Panel/Yes";
inline constexpr const char* RatingNo = "Canvas/Windows/PlayRatingWindow/Panel/No";
inline constexpr const char* RatingLater = "Canvas/Windows/PlayRatingWindow/Panel/Later";
// The ladder itself is Main; its parent is a container that may be active while no reward is
// shown.
inline constexpr const char* Daily = "Canvas/Windows/DailyRewardWindow/Main";
inline constexpr const char* DailyClaim = "Canvas/Windows/DailyRewardWindow/Main/Panel/Claim";
inline constexpr const char* About = "Canvas/Windows/AboutWindow";
inline constexpr const char* AboutBack = "Canvas/Windows/AboutWindow/Panel/Back";
inline constexpr const char* AboutDonate = "Canvas/Windows/AboutWindow/Panel/Donate";
inline constexpr const char* AboutVersion = "Canvas/Windows/AboutWindow/Panel/Version";
inline constexpr const char* Tutorial = "Canvas/Windows/TutorialWindow";
inline constexpr const char* TutorialPanel = "Canvas/Windows/TutorialWindow/Panel/";

}  // namespace velmora::test::menu
