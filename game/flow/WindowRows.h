#pragma once
// The rows of the window table (content/windows/WindowTable.cpp): each names one window of the
// game screen, and its object Canvas/Windows/<row>. A controller asks the window stack for a
// window by its row when it binds to the screen (WindowStack::Get), so no builder has to wire it
// and no window is held in two places.
namespace velmora::rows {

inline constexpr const char* PauseWindow = "PauseWindow";
inline constexpr const char* PauseConfirmation = "PauseConfirmation";
inline constexpr const char* ResultWindow = "ResultWindow";
inline constexpr const char* DoubleOfferRejection = "DoubleOfferRejection";
inline constexpr const char* TutorialWindow = "TutorialWindow";
inline constexpr const char* ReviveWindow = "ReviveWindow";
inline constexpr const char* ReviveAdFail = "ReviveAdFail";
inline constexpr const char* QuestsWindow = "QuestsWindow";
inline constexpr const char* UpgradesWindow = "UpgradesWindow";
inline constexpr const char* SettingsWindow = "SettingsWindow";
inline constexpr const char* MagicWheelWindow = "MagicWheelWindow";
inline constexpr const char* NoChocoWindow = "NoChocoWindow";
inline constexpr const char* ChocoRejection = "ChocoRejection";
inline constexpr const char* AboutWindow = "AboutWindow";
inline constexpr const char* PenaltyWindow = "PenaltyWindow";
inline constexpr const char* PlayRatingWindow = "PlayRatingWindow";
inline constexpr const char* WafersWindow = "WafersWindow";
inline constexpr const char* StoreWindow = "StoreWindow";
inline constexpr const char* LeaderboardsWindow = "LeaderboardsWindow";
// The daily reward's container; its window is the ladder (a note, for now) inside it.
inline constexpr const char* DailyRewardWindow = "DailyRewardWindow";
inline constexpr const char* TimeWarningWindow = "TimeWarningWindow";
inline constexpr const char* VersionUpdateWindow = "VersionUpdateWindow";
inline constexpr const char* LoadingScreen = "LoadingScreen";
inline constexpr const char* NewWaferWindow = "NewWaferWindow";
inline constexpr const char* NotSignedInWindow = "NotSignedInWindow";
// The game service's achievements screen (its leaderboards are LeaderboardsWindow), and its note
// that the records cannot be kept.
inline constexpr const char* AchievementsWindow = "AchievementsWindow";
inline constexpr const char* GameServiceNote = "GameServiceNote";
// The ad networks' video player.
inline constexpr const char* VideoAdWindow = "VideoAdWindow";

}  // namespace velmora::rows
