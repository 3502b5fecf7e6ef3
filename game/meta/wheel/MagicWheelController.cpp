// MagicWheelController: opening the wheel, what it has to offer (a spin to use, or spins to
// buy), the prize and its payment, and the pop-ups. The swipe and the spin itself are in
// MagicWheelSpin.cpp.
#include "game/meta/wheel/MagicWheelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowStack.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/meta/wheel/FingerTrail.h"
#include "game/meta/wheel/WheelFace.h"
#include "game/screens/AudioManager.h"
#include "game/services/RewardCode.h"
#include "game/services/RewardRoutes.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get(); go && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

MagicWheelController::MagicWheelController() : stopPoints(wheel::MakeStopPoints()) {}

// Only the grant and the failure are routed. The grant passes true, so a video's spin counts
// towards the video limit and leaves the cupcake price as it is.
void MagicWheelController::Start() {
    // A video's spin lands here; a failed one, or one asked for offline, says so.
    if (auto* routes = scene().Find<RewardRoutes>(true))
        routes->Register<MagicWheelController>(
            RewardCode::WheelSpin, *this,
            {.grant = [](MagicWheelController& w) { w.BuySpinSuccess(true); },
             .fail = [](MagicWheelController& w) { w.BuySpinWithAdFailed(); }});
}

void MagicWheelController::OnOpen() {
    audioManager = scene().Find<AudioManager>(true);
    gameManager = scene().Find<GameManager>(true);
    if (WindowStack* stack = scene().Find<WindowStack>(true)) {
        if (!confirmationWindow) confirmationWindow = stack->Get(kConfirmationRow);
        if (!rejectionWindow) rejectionWindow = stack->Get(kRejectionRow);
    }
    ReadSwipeArea();
    // Chosen so that the last phase would brake to zero just at the end. SpinStep advances speed /
    // 2500 a tick, so the last tenth is worth 250 units of speed; braking from 4 by 16 / 500 =
    // 0.032 a tick covers 4 * 4 / (2 * 0.032) = 250. SpinStep's crawl speed keeps the wheel from
    // stalling before that.
    finalSpeedReduction = maxSlowingDownSpeed * maxSlowingDownSpeed / 500.0f;
    sesMan = scene().Find<SessionManager>(true);
    ctc = scene().Find<ChocoTimeController>(true);
    // The video count starts again with each opening, so the button that CheckAvailability may
    // have disabled is enabled again before that method runs below.
    if (sesMan) sesMan->adsUsed = 0;
    if (GameObject* ad = adButton.Get())
        if (auto* b = ad->GetComponent<Button>()) b->interactable = true;
    if (FingerTrail* t = trailRenderer.Get()) t->Clear();
    // ReadSwipe ignores moves and lifts until a new touch begins, so a finger already down at
    // opening spins nothing.
    swipeBegun_ = false;
    // A spin left half-way by a closed window would otherwise go on turning out of sight.
    if (!isWheelSpinning) SetRotation(0);
    CheckAvailability();
}

void MagicWheelController::ReadSwipeArea() {
    GameObject* panel = swipePanel.Get();
    auto* rt = panel ? panel->GetComponent<RectTransform>() : nullptr;
    // Without a panel the bounds keep their last values, all zero at first.
    if (!rt) return;
    swipePanelRect = rt->RectSize();
    const Vec2 pos = rt->anchoredPosition();
    Log::Info("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", -swipePanelRect.x / 2,
              -swipePanelRect.y / 2, swipePanelRect.x, swipePanelRect.y);
    Log::Info("{}:{}", pos.x, pos.y);
    // The area where the player sees it, in the screen's pixels: the panel's rectangle as the
    // canvas scales and places it, so the bounds hold at every screen size.
    const Rect r = rt->WorldRect();
    const Canvas* canvas = scene().Find<Canvas>();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    minX = r.x * k;
    maxX = (r.x + r.width) * k;
    minY = r.y * k;
    maxY = (r.y + r.height) * k;
    Log::Info("{} {} {} {}", minY, maxY, minX, maxX);
}

// Brings the controls in line with the session's spin count, so it has to follow a change to that
// count: opening, a bought spin and a paid prize end here.
void MagicWheelController::CheckAvailability() {
    if (!sesMan) return;
    if (sesMan->availableSpins != 0) {
        if (WheelFace* f = face.Get()) f->SetTint(Color::White());
        Show(swipePanelText, true);
        Show(swipePanelImage, true);
        Show(addSpinButtons, false);
        isSpinAvailable = true;
        Show(closeButton, false);  // the spin has to be used
    } else {
        if (WheelFace* f = face.Get()) f->SetTint(kGrey);
        Show(swipePanelText, false);
        Show(swipePanelImage, false);
        Show(addSpinButtons, true);
        isSpinAvailable = false;
        // The clamp keeps the shift inside a positive int32_t: with no purchases the price is 1,
        // after 3 it is 8, and from 30 on it stays at 1073741824.
        const int32_t doublings = std::clamp(sesMan->purchasedSpins, 0, 30);
        purchasePrice = int32_t{1} << doublings;
        if (Text* t = purchasePriceText.Get()) t->text = std::to_string(purchasePrice);
        if (sesMan->adsUsed >= kVideosPerOpening)
            if (GameObject* ad = adButton.Get())
                if (auto* b = ad->GetComponent<Button>()) b->interactable = false;
        Show(closeButton, true);
    }
    Log::Info("{} spins available", sesMan->availableSpins);
    if (Text* t = availableSpinsText.Get()) t->text = std::to_string(sesMan->availableSpins);
}

// CheckSwipeSpeed calls this and then adds whole turns to destinationDegree, so the value left
// here must be the bare stop angle.
void MagicWheelController::DecideTarget() {
    mysteryDecider = 0;
    // The size test comes first because the index needs at least 11 entries; a shorter list or no
    // session counts as not owned.
    const bool waferOwned =
        sesMan && sesMan->isWaferObtained.size() > static_cast<size_t>(wheel::kMysteryWafer) &&
        sesMan->isWaferObtained[static_cast<size_t>(wheel::kMysteryWafer)];
    wheel::Draw d = wheel::DrawPrize(random(), waferOwned);
    targetGeneral = d.targetGeneral;
    mysteryDecider = d.mysteryDecider;
    confirmationTextPart = d.text;
    if (targetGeneral == wheel::kJackpotSector) Show(waferObtainWindow, true);
    // The upper bound is excluded, so this is 0 to 4. It varies only where in the sector the wheel
    // rests: sector 4 with stop 3 gives 150 degrees, and the prize stays the same.
    targetSpecific = random().Range(0, wheel::kStopsPerSector);
    destinationDegree =
        stopPoints[static_cast<size_t>(targetGeneral)][static_cast<size_t>(targetSpecific)];
}

void MagicWheelController::ShowConfirmation() {
    isWheelSpinning = false;
    isSlowingDown = true;
    // Without this the repeating step would find currentPos back at 0 and turn the wheel again.
    CancelInvoke(kSpinStep);
    // The wheel rests on the drawn stop angle, whichever way the spin ended.
    SetRotation(destinationDegree);
    currentPos = 0;
    if (Text* t = confirmationText.Get())
        t->text = "Congratulations!\nYou earned\n" + confirmationTextPart;
    if (Window* w = confirmationWindow.Get()) w->Open();
    Play(&AudioManager::earnWindow);
    // The spin is spent here, but its prize is paid by OKButtonOnClick. isSpinAvailable stays true
    // until then, and the open pop-up is what keeps ReadSwipe from starting another spin.
    if (sesMan) sesMan->availableSpins -= 1;
}

void MagicWheelController::OKButtonOnClick() {
    if (Window* w = confirmationWindow.Get()) w->Close();
    SetRotation(0);
    Show(waferObtainWindow, false);
    Play(&AudioManager::buttonClick);
    // The prize goes in before the save, so the record holds it, and before CheckAvailability, so
    // extra spins count. When the last spin lands on sector 9, the count goes from 1 to 0 in
    // ShowConfirmation and to 2 here, and the close button stays hidden.
    GiveRewards();
    Log::Info("{} is the current target", targetGeneral);
    if (sesMan) sesMan->SavePlayer();
    CheckAvailability();
}

void MagicWheelController::GiveRewards() {
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!sesMan) return;
    wheel::PayPrize(*sesMan, targetGeneral, mysteryDecider, lastObtainedWafer);
    if (targetGeneral == wheel::kMysterySector && mysteryDecider == 0)
        Play(&AudioManager::earnWindow);
}

void MagicWheelController::UseCupcakeToAdd() {
    if (!sesMan) return;
    // purchasePrice was set by the last CheckAvailability that found no spins. A balance equal to
    // the price is enough.
    if (sesMan->cupcake - purchasePrice < 0) {
        ShowRejection("Insufficient Cupcake for\n this purchase!");
        Play(&AudioManager::deniedButton);
        return;
    }
    // Charged before BuySpinSuccess, whose save then covers both the payment and the spin.
    sesMan->CupcakeAdjust(-purchasePrice);
    BuySpinSuccess(false);
}

void MagicWheelController::AdButtonClick() {
    Play(&AudioManager::buttonClick);
    if (!gameManager) gameManager = scene().Find<GameManager>(true);
    if (gameManager) gameManager->RewardedCode(RewardCode::WheelSpin);
}

void MagicWheelController::BuySpinSuccess(bool isFromAd) {
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!sesMan) return;
    sesMan->availableSpins += 1;
    // Each source has its own counter: videos run up to kVideosPerOpening, while purchases raise
    // the next price, to 2 after one and to 4 after two.
    if (isFromAd)
        sesMan->adsUsed += 1;
    else
        sesMan->purchasedSpins += 1;
    sesMan->SavePlayer();
    if (QuestStatLevels::spinCupcakeSpent.Has(sesMan->gameMultiplier)) sesMan->cupcakeSpent += 1;
    Play(&AudioManager::purchase);
    CheckAvailability();
}

void MagicWheelController::ShowRejection(const std::string& message) {
    if (Text* t = rejectionText.Get()) t->text = message;
    // This window's Back works only while the button is shown, so the refusal has to be answered
    // first; SorryButtonOnClick brings the button back.
    Show(closeButton, false);
    if (Window* w = rejectionWindow.Get()) w->Open();
}

void MagicWheelController::BuySpinWithAdFailed() {
    ShowRejection("Ad unavailable!\n You might be offline");
}

void MagicWheelController::BuySpinWithAdSkipped() {
    ShowRejection("Ad skipped!\n Spin not awarded");
}

void MagicWheelController::SorryButtonOnClick() {
    if (Window* w = rejectionWindow.Get()) w->Close();
    Show(closeButton, true);
    Play(&AudioManager::buttonClick);
}

void MagicWheelController::CloseButtonClick() {
    Play(&AudioManager::buttonClick);
    Close();
}

void MagicWheelController::Back() {
    GameObject* close = closeButton.Get();
    if (close && close->activeInHierarchy()) CloseButtonClick();
}

void MagicWheelController::Update() {
    ReadSwipe();
    DeveloperKeys();
}

void MagicWheelController::DeveloperKeys() {
    if (!application().developerAids) return;
    if (input().GetKeyDown(Key::Space)) {
        SetRotation(0);
        if (GameObject* panel = swipePanel.Get())
            if (auto* rt = panel->GetComponent<RectTransform>())
                Log::Info("{}:{}", rt->anchoredPosition().x, rt->anchoredPosition().y);
    }
    if (input().GetKeyDown(Key::Q)) {
        // The mystery's own prize is whatever the last draw left in mysteryDecider, 0 before any
        // draw; no spin is used up.
        targetGeneral = wheel::kMysterySector;
        GiveRewards();
    }
}

// The caller names a member of AudioManager; a missing manager or source stays silent. The
// parentheses are needed because the call binds tighter than ->*.
void MagicWheelController::Play(AudioSource* AudioManager::*source) {
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (audioManager && audioManager->*source) (audioManager->*source)->Play();
}

}  // namespace velmora
