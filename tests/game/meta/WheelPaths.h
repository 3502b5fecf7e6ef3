/*
 * Holds the full scene paths, from the Canvas down, through which tests find the wheel window, its
 * controls and its two pop-ups, so a renamed or moved object is corrected in one place.
 */
#pragma once
// Where the magic wheel's controls are, for the tests that press them.
namespace velmora::test::wheelpaths {

inline constexpr const char* Window = "Canvas/Windows/MagicWheelWindow";
inline constexpr const char* Wheel = "Canvas/Windows/MagicWheelWindow/Panel/Wheel";
// Points at the count itself, not at the badge around it, since the number is what a test reads.
inline constexpr const char* Spins = "Canvas/Windows/MagicWheelWindow/Panel/Spins/Badge/Count";
inline constexpr const char* SwipeArea = "Canvas/Windows/MagicWheelWindow/Panel/SwipeArea";
inline constexpr const char* SwipeHint = "Canvas/Windows/MagicWheelWindow/Panel/SwipeArea/Hint";
inline constexpr const char* AddSpins = "Canvas/Windows/MagicWheelWindow/Panel/AddSpins";
inline constexpr const char* Buy = "Canvas/Windows/MagicWheelWindow/Panel/AddSpins/Buy";
// Lies inside the Buy button, which itself lies inside AddSpins, so moving either parent changes
// this path too.
inline constexpr const char* Price = "Canvas/Windows/MagicWheelWindow/Panel/AddSpins/Buy/Price";
inline constexpr const char* Video = "Canvas/Windows/MagicWheelWindow/Panel/AddSpins/Video";
inline constexpr const char* Close = "Canvas/Windows/MagicWheelWindow/Panel/Close";
inline constexpr const char* Glow = "Canvas/Windows/MagicWheelWindow/Panel/Glow";
// Both pop-ups are siblings of the wheel window, not children of it.
inline constexpr const char* Confirmation = "Canvas/Windows/MagicWheelConfirmation";
inline constexpr const char* ConfirmationText =
    "Canvas/Windows/MagicWheelConfirmation/Panel/Message";
inline constexpr const char* ConfirmationOK = "Canvas/Windows/MagicWheelConfirmation/Panel/OK";
inline constexpr const char* Rejection = "Canvas/Windows/MagicWheelRejection";
inline constexpr const char* RejectionText = "Canvas/Windows/MagicWheelRejection/Panel/Message";
inline constexpr const char* RejectionOK = "Canvas/Windows/MagicWheelRejection/Panel/OK";

}  // namespace velmora::test::wheelpaths
