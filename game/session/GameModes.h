#pragma once
// The game's modes as the session keeps them (floats, as the save file stores them): the game
// mode picks the course's top speed and the high score a run is measured against; the control
// mode picks how the wafer is steered.
namespace velmora {

namespace GameMode {
inline constexpr float NotSet = 0.0f;  // a new player who never opened the settings: REGULAR
inline constexpr float Regular = 1.0f;
inline constexpr float Extreme = 2.0f;
}  // namespace GameMode

namespace ControlMode {
inline constexpr float Swipe = 0.0f;
inline constexpr float Tap = 1.0f;
}  // namespace ControlMode

// Every game mode but EXTREME plays as REGULAR, the mode never set included.
constexpr bool IsExtreme(float gameMode) {
    return gameMode == GameMode::Extreme;
}
// TAP is chosen; anything else steers by swiping.
constexpr bool IsTapControl(float controlMode) {
    return controlMode == ControlMode::Tap;
}

}  // namespace velmora
