#pragma once
// The player record: every piece of lasting state, copied from and to SessionManager fields. The
// member names, their order and their types are the save file's format, so do not rename, reorder
// or retype them (note the lower-case "l" of savedlastOnlineTime).
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"

namespace velmora {

struct Save {
    bool savedIsFirstTimeOpened = false;
    bool savedIsTutorialCompleted = false;
    int32_t savedHighScoreRegular = 0;
    int32_t savedHighScoreExtreme = 0;
    int32_t savedMultiplier = 0;
    int32_t savedWapples = 0;
    int32_t savedChoco = 0;
    int32_t savedCupcake = 0;
    int32_t savedHeadstartAmount = 0;
    int32_t savedDoubleWappleAmount = 0;
    int32_t savedMagnetLevel = 0;
    int32_t savedShieldLevel = 0;
    int32_t savedSuperspeedLevel = 0;
    int32_t savedRareWappleLevel = 0;
    int32_t savedDoubleLevel = 0;
    float savedMusicVolume = 0;
    float savedSfxVolume = 0;
    float savedGameMode = 0;
    float savedControlMode = 0;
    int32_t savedActiveWaferID = 0;
    std::optional<std::vector<bool>> savedObtainedWafer;
    DateTime savedAppStartTime;
    DateTime savedAppEndTime;
    DateTime savedlastOnlineTime;
    TimeSpan savedTotalWhileOffline;
    bool savedIsFlagged = false;
    int32_t savedOfflineGameplayAmount = 0;
    int32_t savedWarningCount = 0;
    bool savedIsTodayRewardEarned = false;
    int32_t savedDailyRewardDate = 0;
    DateTime savedLastClaimed;
    int32_t savedCachedChocoSliderValue = 0;
    int32_t savedCachedChocoAmount = 0;
    DateTime savedLastHRClaimed;
    bool savedIsUpdateDue = false;
    std::optional<std::string> savedLastRecordedVersion;
    std::optional<std::vector<int32_t>> savedProgressQuest;
    std::optional<std::vector<bool>> savedIsCompleted;
    int32_t savedWaferEaten = 0;
    int32_t savedPowerupsUsed = 0;
    int32_t savedHeadstartsUsed = 0;
    int32_t savedDoubleWapplesUsed = 0;
    int32_t savedWappleSpent = 0;
    int32_t savedCupcakeSpent = 0;
    int32_t savedPurpleWapplesCollected = 0;
    int32_t savedGameplayCount = 0;
    int32_t savedPulledWapples = 0;
    bool savedChocoRunOut = false;
    int32_t savedSpinCount = 0;
    int32_t savedScreenshotsTaken = 0;
    int32_t savedTimesOpened = 0;
    bool savedHasRated = false;
};

inline constexpr int kSaveMemberCount = 52;

// Calls visit(name, member) for every member in file order. The codec and the JSON form are
// both driven by this one list, so the order cannot drift between them.
template <class S, class Visit>
requires std::is_same_v<std::remove_const_t<S>, Save>
void ForEachSaveMember(S& s, Visit&& visit) {
    visit("savedIsFirstTimeOpened", s.savedIsFirstTimeOpened);
    visit("savedIsTutorialCompleted", s.savedIsTutorialCompleted);
    visit("savedHighScoreRegular", s.savedHighScoreRegular);
    visit("savedHighScoreExtreme", s.savedHighScoreExtreme);
    visit("savedMultiplier", s.savedMultiplier);
    visit("savedWapples", s.savedWapples);
    visit("savedChoco", s.savedChoco);
    visit("savedCupcake", s.savedCupcake);
    visit("savedHeadstartAmount", s.savedHeadstartAmount);
    visit("savedDoubleWappleAmount", s.savedDoubleWappleAmount);
    visit("savedMagnetLevel", s.savedMagnetLevel);
    visit("savedShieldLevel", s.savedShieldLevel);
    visit("savedSuperspeedLevel", s.savedSuperspeedLevel);
    visit("savedRareWappleLevel", s.savedRareWappleLevel);
    visit("savedDoubleLevel", s.savedDoubleLevel);
    visit("savedMusicVolume", s.savedMusicVolume);
    visit("savedSfxVolume", s.savedSfxVolume);
    visit("savedGameMode", s.savedGameMode);
    visit("savedControlMode", s.savedControlMode);
    visit("savedActiveWaferID", s.savedActiveWaferID);
    visit("savedObtainedWafer", s.savedObtainedWafer);
    visit("savedAppStartTime", s.savedAppStartTime);
    visit("savedAppEndTime", s.savedAppEndTime);
    visit("savedlastOnlineTime", s.savedlastOnlineTime);
    visit("savedTotalWhileOffline", s.savedTotalWhileOffline);
    visit("savedIsFlagged", s.savedIsFlagged);
    visit("savedOfflineGameplayAmount", s.savedOfflineGameplayAmount);
    visit("savedWarningCount", s.savedWarningCount);
    visit("savedIsTodayRewardEarned", s.savedIsTodayRewardEarned);
    visit("savedDailyRewardDate", s.savedDailyRewardDate);
    visit("savedLastClaimed", s.savedLastClaimed);
    visit("savedCachedChocoSliderValue", s.savedCachedChocoSliderValue);
    visit("savedCachedChocoAmount", s.savedCachedChocoAmount);
    visit("savedLastHRClaimed", s.savedLastHRClaimed);
    visit("savedIsUpdateDue", s.savedIsUpdateDue);
    visit("savedLastRecordedVersion", s.savedLastRecordedVersion);
    visit("savedProgressQuest", s.savedProgressQuest);
    visit("savedIsCompleted", s.savedIsCompleted);
    visit("savedWaferEaten", s.savedWaferEaten);
    visit("savedPowerupsUsed", s.savedPowerupsUsed);
    visit("savedHeadstartsUsed", s.savedHeadstartsUsed);
    visit("savedDoubleWapplesUsed", s.savedDoubleWapplesUsed);
    visit("savedWappleSpent", s.savedWappleSpent);
    visit("savedCupcakeSpent", s.savedCupcakeSpent);
    visit("savedPurpleWapplesCollected", s.savedPurpleWapplesCollected);
    visit("savedGameplayCount", s.savedGameplayCount);
    visit("savedPulledWapples", s.savedPulledWapples);
    visit("savedChocoRunOut", s.savedChocoRunOut);
    visit("savedSpinCount", s.savedSpinCount);
    visit("savedScreenshotsTaken", s.savedScreenshotsTaken);
    visit("savedTimesOpened", s.savedTimesOpened);
    visit("savedHasRated", s.savedHasRated);
}

// The rules a loaded record passes through before it reaches SessionManager: a volume of
// exactly 0.0 reads as full volume and a level of 0 as level 1. (Absent arrays and an absent
// version string stay absent; the caller leaves the arrays it holds in place.)
void ApplyLoadRules(Save& save);

}  // namespace velmora
