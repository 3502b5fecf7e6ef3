#pragma once
// GameManager: the controller that owns the run. It prepares the title screen, keeps the
// run-phase flags every moving part consults (chiefly isGamePaused), holds the wafer at its
// working height, scrolls the background, ramps the course speed, starts the run when the
// opening brings the camera to its run position, and handles Play, pause, resume, restart and the
// return to the title. Its windows live on the window stack, which gives the device Back key to
// the top window; GameManager answers the key only while no window is open.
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
#include "game/flow/Window.h"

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
class RewardRoutes;
class Text;
class VideoAdsManager;
class WindowStack;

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
    // The screen's table of what each reward code pays; GameManager fills the rows of the choco
    // and the revive.
    Ref<RewardRoutes> rewardRoutes;

    Vec3 waferDefaultRotation{0, 90, 90};
    Vec3 waferDefaultPosition{10, -38.1f, 2.6125f};
    int32_t countdownSeconds = 0;

    GameObject* scorePanel = nullptr;
    GameObject* pauseButton = nullptr;
    Ref<Window> pauseWindow;
    Ref<Window> tutorialWindow;
    Ref<Window> pauseConfirmationWindow;
    GameObject* countdown = nullptr;
    Ref<Window> gameoverWindow;
    Ref<Window> reviveWindow;
    Ref<Slider> reviveSlider;
    GameObject* boostsPrompt = nullptr;
    Ref<Window> noChocoWindow;
    Ref<Window> reviveAdFailWindow;
    Ref<GameObject> reviveAdButton;

    float reviveTimer = 5;
    float initialreviveTimer = 0;
    Text* countdownText = nullptr;
    Ref<Text> reviveCost;
    Ref<Text> reviveFailText;
    Ref<Text> chocoRejectionText;
    Ref<GameObject> brokeText;
    std::string pauseRestartorMainMenu;
    Ref<Animator> storeWindowAnim;

    std::vector<Ref<GameObject>> cloudMids, cloudFronts, cloudBacks, othersToDestroy;

    // The windows of the menus and the end of a run. Each is a window of the window stack,
    // taken from it by its row when the screen wakes (BindWindows); the operations below open
    // and close them through it. A window whose row the screen does not have is empty, and
    // opening it does nothing.
    Ref<Window> settingsWindow;
    Ref<Window> aboutsWindow;
    Ref<Window> storeWindow;
    Ref<Window> rejectionWindow;
    Ref<GameObject> darkBackground;
    Ref<Window> upgradesWindow;
    Ref<Window> wafersWindow;
    Ref<Window> questsWindow;
    Ref<Window> magicWheelWindow;
    // The daily reward's container, shown whenever the menu comes in; its DailyRewardsController
    // opens the reward's own window, which is on the window stack.
    Ref<GameObject> dailyRewardWindow;
    Ref<Window> playRatingWindow;
    Ref<Window> penaltyWindow;
    int32_t penaltyID = 0;
    // The game's store page, followed by the game's identifier (a setting of the outside
    // services); the rating prompt's Yes opens it.
    std::string storeAddress = "market://details?id=";
    Text* setText = nullptr;
    std::string setString;
    InputField* objectSpeedInput = nullptr;
    InputField* spawnerIntervalInput = nullptr;

    // The stack every window lives on.
    Ref<WindowStack> windows;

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

    // The menu buttons of the title: each opens its window (GameManagerMenu.cpp).
    void UpgradesButtonClick();
    void SettingsButtonClick();
    void QuestButtonClick();
    void WaferButtonClick();
    void AboutsButtonClick();
    void StoreButtonClick();
    void StoreCloseOnClick();
    void SocialButtonClick();
    void SocialRejectOkay();

    // The first menu after a launch shows one prompt: the penalty for a moved clock, the daily
    // reward or the request to rate the game (GameManagerPrompts.cpp).
    void DailyRewardOrFlag();
    void SendPenalty();
    void PenaltyConfirm();
    void RatingYesOnClick();
    void RatingNoOnClick();
    void RatingLaterOnClick();
    // The three texts of the penalty window, by penaltyID.
    static const char* PenaltyMessage(int32_t id);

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
    // wapples): online, the ad manager plays one; offline, the feature's failure handler answers
    // at once (GameManagerVideos.cpp).
    void RewardedCode(int32_t code);
    void RegisterRewardRoutes();

    void TurnOnSuperSpeed();
    void ReverseMatOffset();

    // Debug controls: the number typed into objectSpeedInput or spawnerIntervalInput becomes
    // the course's base speed or the spawn interval; a text that is not a number changes
    // nothing. The developer's buttons top the balances up, try the reminders and log a wheel
    // request (GameManagerDebug.cpp).
    void SetObjectSpeed();
    void SetSpawnerInterval();
    void RefillChocoOnClick();
    void NotificationTest();
    void CancelAllNotifTest();
    void OpenWheel();

    void SetBackgroundOffsets();
    void SetCamera();
    void SetAnimator();

    // Takes its windows from the stack by their rows, before any controller starts.
    void Awake() override;
    void Start() override;
    void Update() override;

    // The run start position of the camera: reaching it starts the run.
    static constexpr Vec3 kRunStartPosition{10, -45, -10};

  private:
    void BindWindows();
    // What the Back key does while no window is open.
    void BackWithoutWindow();
    void Open(const Ref<Window>& w);
    void Close(const Ref<Window>& w);
    static bool IsOpen(const Ref<Window>& w) { return w && w->IsOpen(); }
    Routine StoreButtonClose();
    void FinishWappleReduction();
    // The revive prompt is open and no revive countdown runs yet: a revive can be bought.
    bool ReviveOffered() const;
    // A restart or a return to the title: the prompt of the run left behind never opens.
    void CancelPendingRevivePrompt();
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

    // The last life was lost while the game was paused: the prompt opens when the run goes on.
    bool revivePromptHeld_ = false;
};

}  // namespace velmora
