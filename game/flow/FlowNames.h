#pragma once
// Names that more than one part of the game uses to reach the run's timers and clips: the
// delayed and repeating calls (a timer's name is also the handle it is cancelled by) and the
// animation triggers that the game fires and the screen's clips answer.
namespace velmora {

namespace timers {
// GameManager
inline constexpr const char* PromptRevive = "PromptRevive";  // 1 s after the last life
inline constexpr const char* RevivalCountdown = "RevivalCountdown";
inline constexpr const char* CountdownBeginsAfterResume = "CountdownBeginsAfterResume";
inline constexpr const char* CountdownBeginsAfterRestart = "CountdownBeginsAfterRestart";
// WaferBehaviour, on the wafer
inline constexpr const char* MoveToCenter = "MoveToCenter";
// CamReset, on the camera
inline constexpr const char* CheckPosition = "CheckPosition";
}  // namespace timers

namespace triggers {
// The menu's button groups and the top bar slide in and out.
inline constexpr const char* Enter = "Enter";
inline constexpr const char* Exit = "Exit";
// The top bar after a run; the wafer back for a new run or a revive.
inline constexpr const char* Restart = "Restart";
// The wafer's last life lost.
inline constexpr const char* Defeat = "Defeat";
// The wapple counter grows while a run's wapples are counted in, and shrinks back.
inline constexpr const char* WappleEnlarge = "Wapple Enlarge";
inline constexpr const char* UndoEnlarge = "Undo Enlarge";
// A menu window closing.
inline constexpr const char* Back = "Back";
}  // namespace triggers

}  // namespace velmora
