#pragma once
// GameManager: the controller that owns the run. It prepares the title screen, keeps the
// run-phase flags every moving part consults (chiefly isGamePaused), holds the wafer at its
// working height, scrolls the background, ramps the course speed, starts the run when the
// opening brings the camera to its run position, and handles Play, pause, resume, restart, the
// return to the title and the device Back key.
//
// The phase of a run is never stored: it is the combination of isGamePaused, openingsCleared,
// isReviving, isGameOver and isGameRestarting.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace velmora {

class AdManager;
class Animator;
class AudioManager;
class CamReset;
class Canvas;
class ChocoTimeController;
class GameObject;
class InputField;
class SessionManager;
class Slider;
class SpawnerBehaviour;
class Text;
class VideoAdsManager;

class GameManager : public Component {
  public:
    GameManager();

    Text* FPS = nullptr;
    Animator* buttonAnim = nullptr;
    Animator* boysAnim = nullptr;
    Animator* buttomButtonAnim = nullptr;
    Animator* topBarAnim = nullptr;
    Animator* waferAnim = nullptr;
    Animator* cameraAnim = nullptr;

    bool gameStarts = false;
    bool openingsCleared = false;
    bool isGamePaused = true;
    bool isGameRestarting = false;
    bool isGameOver = false;
    bool isReviving = false;

    MaterialPtr backmat, midmat, frontmat;
    Vec2 offset;
    Vec2 offsetNegative;
    Vec2 startingOffsetBack, startingOffsetMid, startingOffsetFront;
    float scrollSpeed = -0.1f;

    GameObject* mainCamera = nullptr;
    GameObject* wafer = nullptr;
    GameObject* title = nullptr;
    GameObject* newBoy = nullptr;

    float speedMultiplier = 0.9f;
    float multiplierIncreaseRate = 0.01f;
    float maxSpeed = 1.4f;
    float objectSpeed = 10;

    SpawnerBehaviour* spawner = nullptr;
    SessionManager* sesMan = nullptr;
    AudioManager* audioManager = nullptr;
    CamReset* cr = nullptr;
    Ref<ChocoTimeController> ctc;  // outlives the screen when it survives a reload
    Ref<VideoAdsManager> videoAdsManager;
    Ref<AdManager> adMan;

    Vec3 waferDefaultRotation{0, 90, 90};
    Vec3 waferDefaultPosition{10, -38.1f, 2.6125f};
    int32_t countdownSeconds = 0;

    GameObject* scorePanel = nullptr;
    GameObject* pauseButton = nullptr;
    GameObject* pauseWindow = nullptr;
    GameObject* tutorialWindow = nullptr;
    GameObject* pauseConfirmationWindow = nullptr;
    GameObject* countdown = nullptr;
    GameObject* gameoverWindow = nullptr;
    GameObject* reviveWindow = nullptr;
    Slider* reviveSlider = nullptr;
    GameObject* boostsPrompt = nullptr;
    GameObject* noChocoWindow = nullptr;
    GameObject* reviveAdFailWindow = nullptr;
    GameObject* reviveAdButton = nullptr;

    float reviveTimer = 5;
    float initialreviveTimer = 0;
    Text* countdownText = nullptr;
    Text* reviveCost = nullptr;
    Text* reviveFailText = nullptr;
    Text* chocoRejectionText = nullptr;
    GameObject* brokeText = nullptr;
    std::string pauseRestartorMainMenu;
    Animator* storeWindowAnim = nullptr;

    std::vector<Ref<GameObject>> cloudMids, cloudFronts, cloudBacks, othersToDestroy;

    GameObject* settingsWindow = nullptr;
    GameObject* aboutsWindow = nullptr;
    GameObject* storeWindow = nullptr;
    GameObject* rejectionWindow = nullptr;
    GameObject* darkBackground = nullptr;
    GameObject* upgradesWindow = nullptr;
    GameObject* wafersWindow = nullptr;
    GameObject* questsWindow = nullptr;
    GameObject* magicWheelWindow = nullptr;
    GameObject* dailyRewardWindow = nullptr;
    GameObject* playRatingWindow = nullptr;
    GameObject* penaltyWindow = nullptr;
    int32_t penaltyID = 0;
    Text* setText = nullptr;
    std::string setString;
    InputField* objectSpeedInput = nullptr;
    InputField* spawnerIntervalInput = nullptr;

    // The canvas whose scaling SetCamera chooses.
    Canvas* canvas = nullptr;

    // Queries and switches used by every moving part.
    bool IsGamePaused() const { return isGamePaused; }
    void SetGamePaused(bool isPaused) { isGamePaused = isPaused; }
    bool IsGameStarting() const { return gameStarts; }
    void SetGameStartState(bool state) { gameStarts = state; }
    float GetObjectSpeed() const { return objectSpeed * speedMultiplier; }
    GameObject* GetWaferObject() const { return wafer; }

    // Title screen.
    void ButtonSwitch(bool state);
    void OnPlayButtonClick();
    void OnWaferButtonClick();
    // The hourly reward of the menu: a claimable reward starts the claim (GameManagerHourly.cpp).
    void HourlyRewardButtonClick();

    // Pause window, its confirmation and the countdowns.
    void PauseButtonClick();
    void P_ResumeButtonClick();
    void P_RestartButtonClick();
    void P_MainMenuButtonClick();
    void P_SettingsButtonClick();
    void PauseConfirmationYes();
    void PauseConfirmationNo();
    void RestartGame();
    void G_MainMenuButtonClick();

    // The revive prompt, game over and the energy gate (GameManagerRevive.cpp).
    void PromptRevive();
    void CancelRevival();
    void CupcakeRevival();
    void Revive(bool isFromAd);
    void AdsRevival();
    void ReviveWithAdStart();
    void ReviveWithAdFail();
    void ReviveWithAdSkip();
    void AdFailButtonClick();
    void EndGame();
    void ChocoBuyBack();
    void BuyChocoWithCupcake();
    void BuyChocoSuccess();
    void CancelRejection();
    void BuyChocoWithAdFail();
    void BuyChocoWithAdSkipped();
    // The cupcakes the prompt asks for: 1 at the first prompt of a run, then doubling.
    float RevivePrice() const;
    // A run allows this many video revives; the prompt's video button is off after them.
    int32_t maxVideoRevives = 4;

    // Asks for a rewarded video with its reward code (1 choco, 2 wheel spin, 3 revive, 4 doubled
    // wapples). No video network is linked yet, so the game answers as it does offline: with
    // the feature's failure handler.
    void RewardedCode(int32_t code);

    void TurnOnSuperSpeed();
    void ReverseMatOffset();

    // Debug controls: the number typed into objectSpeedInput or spawnerIntervalInput becomes
    // the course's base speed or the spawn interval; a text that is not a number changes nothing.
    void SetObjectSpeed();
    void SetSpawnerInterval();

    void SetBackgroundOffsets();
    void SetCamera();
    void SetAnimator();

    void Start() override;
    void Update() override;

    // The run start position of the camera: reaching it starts the run.
    static constexpr Vec3 kRunStartPosition{10, -45, -10};

  private:
    void BackKey();
    void DeveloperKeys();
    void HoldWafer();
    void ScrollBackground(float dt);
    void RampSpeed(float dt);
    void RunStart();
    void CountdownBeginsAfterResume();
    void CountdownBeginsAfterRestart();
    void RevivalCountdown();
    void StartRevivalCountdown();
    void PlayQuestCounters();
    Routine MenuMusicFadeOut();
};

}  // namespace velmora
