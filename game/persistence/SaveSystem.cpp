/*
 * Carries the player record between the session's live fields and the Save struct, and hands it to
 * a SaveKeeper for storage. Awake has to run first: it looks up the session and the keeper, and
 * SaveData and LoadData return without effect while either is absent. Saving goes through ToSave
 * and then the keeper's Keep; loading goes through the keeper's Load and then FromSave. ToSave and
 * FromSave mirror each other, so a field added to one needs its line in the other, or its value is
 * lost between launches.
 */
#include "game/persistence/SaveSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "game/persistence/Save.h"
#include "game/persistence/SaveKeeper.h"
#include "game/persistence/SaveLimits.h"
#include "game/session/SessionManager.h"

namespace velmora {

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

void SaveSystem::Awake() {
    sesMan = GetComponent<SessionManager>();
    const std::string& folder = application().persistentDataPath;
    if (folder.empty()) {
        // Without a data folder there is nowhere to keep progress; never fall back to "/".
        Log::Warn("No data folder: progress is not kept");
        // Leaving here keeps keeper_ unset, so later calls to SaveData, LoadData and FlushSaves do
        // nothing and the game plays on without saves.
        return;
    }
    SaveKeeper* keeper = SaveKeeper::Of(scene(), folder, files);
    keeper_ = keeper;
    savePath = keeper->Path();
    // A screen that starts while saves fail says so at once.
    lastSaveError = keeper->problem();
}

// Null when Awake found no data folder, so callers check the result before using it.
SaveKeeper* SaveSystem::keeper() const {
    return keeper_.Get();
}

// Takes a full snapshot of the session at the moment of the call; later changes to the session
// need another call. The log line marks the request, not a finished write, and no result is looked
// at here.
void SaveSystem::SaveData() {
    SaveKeeper* keeper = keeper_.Get();
    if (!sesMan || !keeper) return;
    Log::Info("Data Saved");
    keeper->Keep(ToSave(*sesMan));
}

void SaveSystem::LoadData() {
    SaveKeeper* keeper = keeper_.Get();
    if (!sesMan || !keeper) return;
    SaveKeeper::Loaded r = keeper->Load();
    // The notice is handled apart from the record, so it is kept whether or not a save came back.
    // An empty one leaves loadNotice as it was.
    if (!r.notice.empty()) {
        loadNotice = r.notice;
        Log::Warn("{}", r.notice);
    }
    if (r.save) {
        FromSave(*r.save, *sesMan);
    } else {
        // Nothing to load: the volumes' load rule still holds, so a new player hears the game.
        if (sesMan->backgroundMusicVolume == 0.0f) sesMan->backgroundMusicVolume = 1.0f;
        // Each volume is tested by itself and only exact 0 is replaced: music 0 with effects 0.4
        // becomes 1 and 0.4.
        if (sesMan->sfxVolume == 0.0f) sesMan->sfxVolume = 1.0f;
    }
}

// Passes on only what SaveData has already handed over. Session changes made since then are not
// picked up, so call SaveData first when they matter.
void SaveSystem::FlushSaves() {
    if (SaveKeeper* keeper = keeper_.Get()) keeper->Flush();
}

// A plain copy with no load rules or limits applied; those belong to FromSave, so a volume of 0
// goes into the record as 0.
Save SaveSystem::ToSave(const SessionManager& s) {
    Save v;
    v.savedIsFirstTimeOpened = s.isFirstTimeOpened;
    v.savedIsTutorialCompleted = s.isTutorialCompleted;
    v.savedHighScoreRegular = s.highScoreRegular;
    v.savedHighScoreExtreme = s.highScoreExtreme;
    v.savedMultiplier = s.gameMultiplier;
    v.savedWapples = s.totalWapples;
    v.savedChoco = s.choco;
    v.savedCupcake = s.cupcake;
    v.savedHeadstartAmount = s.headstartsCount;
    v.savedDoubleWappleAmount = s.doubleWapplesCount;
    v.savedMagnetLevel = s.magnetLevel;
    v.savedShieldLevel = s.shieldLevel;
    v.savedSuperspeedLevel = s.superspeedLevel;
    v.savedRareWappleLevel = s.rareWapplesLevel;
    v.savedDoubleLevel = s.doubleLevel;
    v.savedMusicVolume = s.backgroundMusicVolume;
    v.savedSfxVolume = s.sfxVolume;
    v.savedGameMode = s.gameMode;
    v.savedControlMode = s.controlMode;
    v.savedActiveWaferID = s.activeWaferID;
    // Assigning sets the optional even when the array is empty, so FromSave will copy it back
    // instead of treating it as missing. The same holds for the two quest arrays below.
    v.savedObtainedWafer = s.isWaferObtained;
    v.savedAppStartTime = s.appStart;
    v.savedAppEndTime = s.appEnd;
    v.savedlastOnlineTime = s.lastOnline;
    v.savedTotalWhileOffline = s.totalWhileOffline;
    v.savedIsFlagged = s.isFlagged;
    v.savedOfflineGameplayAmount = s.offlineGameplayAmount;
    v.savedWarningCount = s.warningCount;
    v.savedIsTodayRewardEarned = s.isTodayRewardEarned;
    v.savedDailyRewardDate = s.dailyRewardDate;
    v.savedLastClaimed = s.lastClaimed;
    v.savedCachedChocoSliderValue = s.cachedChocoSliderValue;
    v.savedCachedChocoAmount = s.cachedChocoAmount;
    v.savedLastHRClaimed = s.lastHRClaimed;
    v.savedIsUpdateDue = s.isUpdateDue;
    v.savedLastRecordedVersion = s.lastRecordedVersion;
    v.savedProgressQuest = s.progressQuest;
    v.savedIsCompleted = s.isCompleted;
    v.savedWaferEaten = s.waferEaten;
    v.savedPowerupsUsed = s.powerupsUsed;
    v.savedHeadstartsUsed = s.headstartsUsed;
    v.savedDoubleWapplesUsed = s.doubleWapplesUsed;
    v.savedWappleSpent = s.wappleSpent;
    v.savedCupcakeSpent = s.cupcakeSpent;
    v.savedPurpleWapplesCollected = s.purpleWapplesCollected;
    v.savedGameplayCount = s.gameplayCount;
    v.savedPulledWapples = s.pulledWapples;
    v.savedChocoRunOut = s.hasRunOutOfChoco;
    v.savedSpinCount = s.spinCount;
    v.savedScreenshotsTaken = s.screenshotsTaken;
    v.savedTimesOpened = s.timesOpened;
    v.savedHasRated = s.hasRated;
    return v;
}

void SaveSystem::FromSave(const Save& loaded, SessionManager& s) {
    // The load rules again, whoever read the record: a volume of exactly 0 is full volume and
    // a level of 0 is level 1.
    Save v = loaded;
    // Runs before the limits so that they see the final values. A second pass over a record
    // already treated changes nothing: a level raised from 0 to 1 is no longer 0.
    ApplyLoadRules(v);
    // A file from outside the game (an edited one, a damaged one that still decodes) holds
    // values the game never reaches; they are brought within what the game holds, never played.
    for (const std::string& change : BringWithinSaveLimits(v))
        Log::Warn("Save file value out of range: {}", change);
    // Read from v from here on, never from loaded, which still holds the unadjusted values. The
    // adjusted ones reach the file only with a later SaveData.
    s.isFirstTimeOpened = v.savedIsFirstTimeOpened;
    s.isTutorialCompleted = v.savedIsTutorialCompleted;
    s.highScoreRegular = v.savedHighScoreRegular;
    s.highScoreExtreme = v.savedHighScoreExtreme;
    s.gameMultiplier = v.savedMultiplier;
    s.totalWapples = v.savedWapples;
    s.choco = v.savedChoco;
    s.cupcake = v.savedCupcake;
    s.headstartsCount = v.savedHeadstartAmount;
    s.doubleWapplesCount = v.savedDoubleWappleAmount;
    s.magnetLevel = v.savedMagnetLevel;
    s.shieldLevel = v.savedShieldLevel;
    s.superspeedLevel = v.savedSuperspeedLevel;
    s.rareWapplesLevel = v.savedRareWappleLevel;
    s.doubleLevel = v.savedDoubleLevel;
    s.backgroundMusicVolume = v.savedMusicVolume;
    s.sfxVolume = v.savedSfxVolume;
    s.gameMode = v.savedGameMode;
    s.controlMode = v.savedControlMode;
    s.activeWaferID = v.savedActiveWaferID;
    // An array missing from the file leaves the one in hand.
    if (v.savedObtainedWafer) s.isWaferObtained = *v.savedObtainedWafer;
    // Unlike the arrays, plain values have no presence check: whatever v holds replaces the
    // session's value.
    s.appStart = v.savedAppStartTime;
    s.appEnd = v.savedAppEndTime;
    s.lastOnline = v.savedlastOnlineTime;
    s.totalWhileOffline = v.savedTotalWhileOffline;
    s.isFlagged = v.savedIsFlagged;
    s.offlineGameplayAmount = v.savedOfflineGameplayAmount;
    s.warningCount = v.savedWarningCount;
    s.isTodayRewardEarned = v.savedIsTodayRewardEarned;
    s.dailyRewardDate = v.savedDailyRewardDate;
    s.lastClaimed = v.savedLastClaimed;
    s.cachedChocoSliderValue = v.savedCachedChocoSliderValue;
    s.cachedChocoAmount = v.savedCachedChocoAmount;
    s.lastHRClaimed = v.savedLastHRClaimed;
    s.isUpdateDue = v.savedIsUpdateDue;
    s.lastRecordedVersion = v.savedLastRecordedVersion;
    // Each array is checked separately, so a record with savedProgressQuest but no
    // savedIsCompleted replaces the first and leaves the second alone.
    if (v.savedProgressQuest) s.progressQuest = *v.savedProgressQuest;
    if (v.savedIsCompleted) s.isCompleted = *v.savedIsCompleted;
    s.waferEaten = v.savedWaferEaten;
    s.powerupsUsed = v.savedPowerupsUsed;
    s.headstartsUsed = v.savedHeadstartsUsed;
    s.doubleWapplesUsed = v.savedDoubleWapplesUsed;
    s.wappleSpent = v.savedWappleSpent;
    s.cupcakeSpent = v.savedCupcakeSpent;
    s.purpleWapplesCollected = v.savedPurpleWapplesCollected;
    s.gameplayCount = v.savedGameplayCount;
    s.pulledWapples = v.savedPulledWapples;
    // The member names differ between the two types here, so match a line with its twin in ToSave
    // rather than by name.
    s.hasRunOutOfChoco = v.savedChocoRunOut;
    s.spinCount = v.savedSpinCount;
    s.screenshotsTaken = v.savedScreenshotsTaken;
    s.timesOpened = v.savedTimesOpened;
    s.hasRated = v.savedHasRated;
}

}  // namespace velmora
