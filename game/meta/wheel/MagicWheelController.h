#pragma once
// MagicWheelController: the magic wheel's window. A spin comes from the hourly reward, from
// cupcakes (at a price that doubles with each spin bought since launch), from a video (three an
// opening) or from the wheel's own "2 more spins". The player spins with a swipe to the right
// across the swipe area; the prize is drawn as the finger lifts, before the wheel moves, and the
// wheel turns many times, slows down and comes to rest exactly on one of the drawn sector's stop
// angles. The confirmation names the prize and its OK pays it.
//
// The spin runs on a repeating call of game time (the spin step, every 0.01 s): the same spin
// takes the same game time and rests on the same angle whatever the frame rate, and pauses with
// the game's time scale.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/Window.h"
#include "game/meta/wheel/WheelPrizes.h"

namespace velmora {

class AudioManager;
class AudioSource;
class Button;
class ChocoTimeController;
class FingerTrail;
class GameManager;
class GameObject;
class RectTransform;
class SessionManager;
class Text;
class WheelFace;
class WindowStack;

class MagicWheelController : public Window {
  public:
    MagicWheelController();

    // The wheel's pop-ups, windows of their own over it, by the names of their objects.
    static constexpr const char* kConfirmationRow = "MagicWheelConfirmation";
    static constexpr const char* kRejectionRow = "MagicWheelRejection";
    // The spin step's period and the name it is called by.
    static constexpr float kStepSeconds = 0.01f;
    static constexpr const char* kSpinStep = "SpinStep";
    static constexpr int32_t kVideosPerOpening = 3;

    wheel::StopPoints stopPoints;
    // Tuning values of the window: the bounds of the spin speed, the speed of the last phase
    // (and below which the middle phase stops braking), and the swipe's pixels a second to speed.
    float minspeed = 9, maxspeed = 18, maxSlowingDownSpeed = 4, speedToAngleMultiplier = 0.006f;
    float speedReduction = 0;
    float finalSpeedReduction = 0;
    float speed = 0;
    float currentPos = 0;
    float destinationDegree = 0;
    int32_t targetGeneral = 0;
    int32_t targetSpecific = 0;
    int32_t mysteryDecider = 0;
    int32_t lastObtainedWafer = 0;
    std::string confirmationTextPart;
    bool isWheelSpinning = false;
    bool isSlowingDown = true;
    bool isSpinAvailable = false;
    int32_t purchasePrice = 1;
    Vec2 swipePanelRect;                           // width and height, canvas units
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the swipe area on the screen, pixels
    Vec3 fp, lp, newlp;
    float touchTime = 0, touchEndTime = 0;

    // The window's parts, wired by its builder.
    Ref<GameObject> magicWheel;  // the turning face
    Ref<WheelFace> face;         // its colours
    Ref<GameObject> swipePanel, swipePanelText, swipePanelImage;
    Ref<GameObject> closeButton, waferObtainWindow, addSpinButtons, adButton;
    Ref<FingerTrail> trailRenderer;
    Ref<Window> confirmationWindow, rejectionWindow;
    Ref<Text> confirmationText, availableSpinsText, purchasePriceText, rejectionText;
    SessionManager* sesMan = nullptr;
    ChocoTimeController* ctc = nullptr;
    AudioManager* audioManager = nullptr;

    // Buttons.
    void OKButtonOnClick();
    void UseCupcakeToAdd();
    void AdButtonClick();
    void SorryButtonOnClick();
    void CloseButtonClick();
    // Outcomes of a spin bought with cupcakes or with a video (reward code 2).
    void BuySpinSuccess(bool isFromAd);
    void BuySpinWithAdFailed();
    // A skipped video pays nothing and, as for every reward, says nothing: the ad managers report
    // no skip. The note stays ready for the day they do.
    void BuySpinWithAdSkipped();

    void CheckAvailability();
    void CheckSwipeSpeed();
    void DecideTarget();
    void GiveRewards();
    // One tick of the spin; the repeating call runs it every kStepSeconds of game time.
    void SpinStep();
    void ShowConfirmation();

    // The wheel's turn now, degrees counter-clockwise.
    float WheelRotation() const;
    // Whether a screen point (pixels) lies in the swipe area.
    bool InSwipeArea(Vec3 p) const;

    // The Back key leaves as the close button does, while it is shown: a spin has to be used.
    void Back() override;
    void Start() override;
    void Update() override;

  protected:
    void OnOpen() override;

  private:
    void ReadSwipeArea();
    void ReadSwipe();
    void DeveloperKeys();
    void SetRotation(float degrees);
    void Play(AudioSource* AudioManager::*source);
    void ShowRejection(const std::string& message);
    GameManager* gameManager = nullptr;
    float rotation_ = 0;  // as last set, unrounded by the transform's quaternion
    Ref<WindowStack> stack_;
    bool swipeBegun_ = false;  // the finger on the screen began its touch as a swipe
};

}  // namespace velmora
