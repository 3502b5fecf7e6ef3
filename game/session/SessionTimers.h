#pragma once
// The names of the session's delayed and repeating calls, shared by the files of
// SessionManager that start, handle and cancel them.
namespace velmora::timers {

inline constexpr const char* SavePlayer = "SavePlayer";  // the autosave
inline constexpr const char* IncreaseScoreSteps = "IncreaseScoreSteps";
inline constexpr const char* WappleIncrements = "WappleIncrements";
inline constexpr const char* UndoMagnet = "UndoMagnet";
inline constexpr const char* UndoDouble = "UndoDouble";
inline constexpr const char* UndoSuperSpeed = "UndoSuperSpeed";
inline constexpr const char* SuperSpeedStart = "SuperSpeedStart";

}  // namespace velmora::timers
