#pragma once
// SessionManager: the one holder of the player's lasting state (currencies, stocks, upgrade
// levels, settings, dates, quest statistics) and of the run in progress (score, the run's
// wapples, multipliers, power-up flags). It sits on the game controller object beside
// GameManager and SaveSystem; every other component finds it by type and reads and writes its
// fields directly. Every balance change goes through an Adjust operation that refreshes the
// label and saves at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/flow/Window.h"

namespace velmora {

class Animator;
class AudioManager;
class GameManager;
class GameObject;
class SaveSystem;
class SelectionController;
class Text;

class SessionManager : public Component {
  public:
    SessionManager();

    // Run counters and score.
    int32_t gameMultiplier = 0;  // the player's level, 1..30: base points per score step
    int32_t currentScore = 0;
    int32_t wapplesEarned = 0;
    int32_t sessionMultiplier = 0;  // points per score step in this run
    int32_t highScoreRegular = 0;
    int32_t highScoreExtreme = 0;
    int32_t totalWapples_temp = 0;  // the total shown while it counts up after a run
    int32_t wappleTransferSeconds = 2;

    // Currencies and stocks.
    int32_t totalWapples = 0;
    int32_t cupcake = 0;
    int32_t choco = 0;
    int32_t maxChoco = 10;
    int32_t headstartsCount = 0;
    int32_t doubleWapplesCount = 0;

    // Power-ups and boosts.
    bool magnetState = false, shieldState = false, doubleState = false, superspeedState = false;
    float doubleDuration = 0, shieldDuration = 0, magnetDuration = 0, superspeedDuration = 0;
    float doubleDurationCounter = 0, shieldDurationCounter = 0, magnetDurationCounter = 0,
          superspeedDurationCounter = 0;
    float magnetMaxDistance = 0;
    float rareWapplesChance = 0;
    float superspeedTimeScale = 0;
    float superspeedDelay = 1;
    float initialDoubleDuration = 0, initialShieldDuration = 0, initialMagnetDuration = 0,
          initialSuperspeedDuration = 0, initialmagnetPower = 0, initialRareWapplesChance = 0,
          initialSuperspeedTimeScale = 0;
    int32_t doubleLevel = 0, magnetLevel = 0, shieldLevel = 0, superspeedLevel = 0,
            rareWapplesLevel = 0;

    // Settings, collection and first-run flags.
    float backgroundMusicVolume = 0;
    float sfxVolume = 0;
    float gameMode = 0;     // GameModes.h: 1 REGULAR, 2 EXTREME, 0 never set (REGULAR)
    float controlMode = 0;  // GameModes.h: 1 TAP, anything else SWIPE
    int32_t activeWaferID = 0;
    std::vector<bool> isWaferObtained = std::vector<bool>(15, false);
    bool isFirstTimeOpened = false;
    bool isTutorialCompleted = false;
    bool hasRated = false;
    int32_t timesOpened = 0;
    int32_t screenshotsTaken = 0;

    // Time, energy and reward bookkeeping.
    DateTime appStart = DateTime::MinValue();
    DateTime appEnd = DateTime::MinValue();
    DateTime lastOnline = DateTime::MinValue();
    TimeSpan totalWhileOffline;
    bool isFlagged = false;
    int32_t warningCount = 0;
    bool isWarningOpen = false;
    int32_t offlineGameplayAmount = 0;
    int32_t cachedChocoAmount = 0;
    int32_t cachedChocoSliderValue = 0;
    bool isHourlyRewardAvailable = false;
    int32_t passedTimeForHR = 0;
    DateTime lastHRClaimed = DateTime::MinValue();
    bool isTodayRewardEarned = false;
    int32_t dailyRewardDate = 1;
    DateTime lastClaimed = DateTime::MinValue();
    bool allowDailyReward = false;
    bool isUpdateDue = false;
    std::optional<std::string> lastRecordedVersion;
    int32_t availableSpins = 0, purchasedSpins = 0, adsUsed = 0;
    int32_t reviveCount = 0, reviveAd = 0;

    // Quest statistics.
    std::vector<bool> isCompleted = std::vector<bool>(3, false);
    std::vector<int32_t> progressQuest = std::vector<int32_t>(3, 0);
    int32_t waferEaten = 0;
    int32_t powerupsUsed = 0;
    int32_t headstartsUsed = 0;
    int32_t doubleWapplesUsed = 0;
    int32_t wappleSpent = 0;
    int32_t cupcakeSpent = 0;
    int32_t cupcakesCollected = 0;
    int32_t purpleWapplesCollected = 0;
    int32_t crashCount = 0;
    int32_t gameplayCount = 0;
    int32_t pulledWapples = 0;
    float firstWappleTime = 0;
    int32_t pointsBeforeCrash = 0;
    int32_t wapplesBeforeCrash = 0;
    bool isCrashed = false;
    bool hasRunOutOfChoco = false;
    int32_t spinCount = 0;
    float referenceTime = 0;
    float allowedDifference = 0;

    // Wapple sound chain.
    float wappleCacheTime = 0;
    float wappleSFXTolerance = 0;
    bool firstWappleCollected = false;

    // Views of the screen, wired by the screen's set-up.
    Text* currentScoreText = nullptr;
    Text* multiplierText = nullptr;
    Text* wapplesEarnedText = nullptr;
    Text* goCurrentScore = nullptr;
    Text* goHighScore = nullptr;
    Text* goQuote = nullptr;
    Text* goWapples = nullptr;
    Text* highScoreHeading = nullptr;
    GameObject* doubleOfferButton = nullptr;
    Ref<Window> doubleOfferRejection;  // on the window stack, taken by its row at Awake
    Text* chocoText = nullptr;
    Text* wappleText = nullptr;
    Text* cupcakeText = nullptr;
    Animator* topBarAnim = nullptr;
    Animator* multiplierAnim = nullptr;
    Animator* magnetAnim = nullptr;
    Animator* superspeedAnim = nullptr;
    GameObject* topBar = nullptr;
    GameObject* wappleLogo = nullptr;
    const Template* wappleTransfer = nullptr;
    GameObject* wappleParent = nullptr;
    GameObject* superspeedBackground = nullptr;
    Ref<Window> newWaferWindow;  // on the window stack (a NewWaferWindow, with its views)
    // The loading screen, the magic wheel and the not-signed-in note are not handed on from
    // here: the choco timer takes them from the window stack by their rows (WindowRows.h).

    // Loading and saving (through the SaveSystem on the same object).
    void LoadPlayer();
    void SavePlayer();

    // Score.
    void StartScoreIncrease();
    void IncreaseScoreSteps();
    void AddWapple(int32_t i);

    // Balances and stocks.
    void WappleAdjust(int32_t adjustmentAmount);
    void CupcakeAdjust(int32_t adjustmentAmount);
    void ChocoAdjust(int32_t adjustmentAmount);
    void HeadstartAdjust(int32_t adjustmentAmount);
    void DoubleWapplesAdjust(int32_t adjustmentAmount);
    void ReduceChoco();
    void ChocoTextMatch();
    void WappleTextMatch();

    // Runs.
    void RestartGame();
    void ResetQuestVariables();
    void SetGameOverContent();
    void WappleIncrements();
    void DoubleOfferAccepted();
    void DoubleOfferFailed();
    // Fills the doubled wapples' row of the screen's reward table.
    void RegisterRewardRoutes();
    // Takes its windows from the stack by their rows, before any controller starts.
    void Awake() override;
    void DoubleOfferRejectionWindowConfirm();
    void MaxOutEverything();

    // Power-ups (timing in whole game seconds; see SessionManagerPowerUps.cpp).
    void SetPowerUps();
    void MagnetOn(bool state);
    void UndoMagnet();
    void DoubleMultiplier(bool state, int32_t newMultiplier);
    void UndoDouble();
    void SuperSpeedModeOn(bool state);
    void SuperSpeedStart();
    void UndoSuperSpeed();
    void HeadstartStart();
    void DoubleWappleStart();
    // The time scale light-speed asks for now: superspeedTimeScale at full speed, 1 while it
    // starts, winds down or is off. The resume countdown restores this one.
    float SuperSpeedTimeScaleNow() const { return superspeedFull ? superspeedTimeScale : 1.0f; }
    bool IsSuperSpeedWindingDown() const { return superspeedEndRoutine != 0; }

    // Achievements and new wafers.
    void UnlockAchievements();
    void NewWafer(int32_t id);
    void NewWaferBack();
    Routine WaferBackRoutine();

    // The quote of the result window for a draw of 0..99.
    static const char* QuoteFor(int32_t draw);

    void Start() override;

  private:
    void SetLabel(Text* label, int32_t value);
    Routine SuperSpeedEnd();

    float offset = 0;  // pixels of the screen outside its safe area
    Color normalColor = Color::White();
    bool isHeadstartOn = false;
    bool isDoubleWappleOn = false;
    bool superspeedFull = false;         // light-speed has reached its time scale
    RoutineId superspeedEndRoutine = 0;  // the wind-down in progress, 0 when none

    SaveSystem* ss = nullptr;
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
    SelectionController* selCon = nullptr;

  public:
    // Read-only views of the boost flags, for the panels and for tests.
    bool IsHeadstartOn() const { return isHeadstartOn; }
    bool IsDoubleWappleOn() const { return isDoubleWappleOn; }
};

}  // namespace velmora
