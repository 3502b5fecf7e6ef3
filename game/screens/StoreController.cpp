/*
 * Carries an exchange of cupcakes from a pressed row to the saved result. BuyOnClick stores the
 * item code and compares the balance with the price, then opens the refusal or the confirmation.
 * Confirmed works later from that stored code: it grants, then charges, then saves. Pop-ups are
 * looked up in Awake and controllers on opening, so the handlers test these pointers before use.
 * Two routines scroll the list to its top or its bottom and share one routine id, so that a new
 * request replaces the one before it.
 */
#include "game/screens/StoreController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowStack.h"
#include "game/screens/AudioManager.h"
#include "game/services/RewardCode.h"
#include "game/session/SessionManager.h"

namespace velmora {

StoreController::StoreController() {
    // The order follows the Item codes, which index this array directly. The video row costs 0, so
    // a balance of 0 is enough to reach its confirmation.
    itemPrices = {1, kRefillPrice, 0, 50, 100, 500};
}

// The amounts are written out by hand and must be kept in step with itemPrices and Grant: code 3
// names 5000 for 50, itemPrices[3] is 50 and Grant adds 5000.
std::string StoreController::ConfirmationText(int32_t itemCode) {
    switch (itemCode) {
        case OneChoco:
            return "Confirm purchase of\n1 Choco using\n1 Cupcake?";
        case ChocoRefill:
            return "Confirm purchase of\n15 Chocos using\n15 Cupcakes?";
        case VideoChoco:
            return "You are about to\nearn a choco.\nAre you happy?";
        case Wapples5000:
            return "Confirm purchase of\n5000 Wapples using\n50 Cupcakes?";
        case Wapples12000:
            return "Confirm purchase of\n12000 Wapples using\n100 Cupcakes?";
        case Wapples70000:
            return "Confirm purchase of\n70000 Wapples using\n500 Cupcakes?";
        default:
            return {};
    }
}

void StoreController::Awake() {
    // The store's pop-ups, and the other windows' refusals it can close, come from the stack.
    WindowStack* stack = scene().Find<WindowStack>(true);
    // Without a stack the five references stay as they were; the code that opens or closes these
    // windows tests each one first.
    if (!stack) return;
    confirmationWindow = stack->Get(kConfirmationRow);
    rejectionWindow = stack->Get(kRejectionRow);
    videoNote = stack->Get(kVideoNoteRow);
    upgradeRejectWindow = stack->Get(kUpgradeRejectRow);
    magicWheelRejectWindow = stack->Get(kMagicWheelRejectRow);
}

void StoreController::OnOpen() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    if (setMask) setMask->SetActive(false);
}

void StoreController::OnClose() {
    if (setMask) setMask->SetActive(true);
}

// The argument is a pointer to a member of AudioManager, so a caller names the sound without
// needing the manager itself. The lookup here covers calls made before OnOpen has found it; a
// missing source is silent.
void StoreController::Play(AudioSource* AudioManager::*source) {
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (audioManager && audioManager->*source) (audioManager->*source)->Play();
}

void StoreController::BuyOnClick(int32_t itemCode) {
    // Stored before the checks, so a code outside the range also replaces the last one, and
    // Confirmed then refuses it by the same IsItem test.
    currentItemCode = itemCode;
    if (!IsItem(itemCode) || !sesMan) return;
    // Affordability is asked once, here: a balance equal to the price passes.
    if (sesMan->cupcake < itemPrices[static_cast<size_t>(itemCode)]) {
        Play(&AudioManager::deniedButton);
        if (rejectionWindow) rejectionWindow->Open();
        return;
    }
    Play(&AudioManager::buttonClick);
    if (confirmationText) confirmationText->text = ConfirmationText(itemCode);
    if (confirmationWindow) confirmationWindow->Open();
}

void StoreController::Grant(int32_t itemCode) {
    switch (itemCode) {
        case OneChoco:
            // A full bar still takes the cupcake; the bar stays full.
            sesMan->ChocoAdjust(1);
            sesMan->cachedChocoAmount += 1;
            break;
        case ChocoRefill:
            // The chocos the bar was missing, counted before it fills.
            sesMan->cachedChocoAmount += sesMan->maxChoco - sesMan->choco;
            // With maxChoco 10 and choco 4, the line above has added 6 to the cached amount, not
            // the 15 passed here.
            sesMan->ChocoAdjust(15);
            break;
        case VideoChoco:
            // The choco comes with the video, once it has been watched.
            break;
        case Wapples5000:
            sesMan->WappleAdjust(5000);
            break;
        case Wapples12000:
            sesMan->WappleAdjust(12000);
            break;
        case Wapples70000:
            sesMan->WappleAdjust(70000);
            break;
        default:
            break;
    }
}

void StoreController::Confirmed() {
    if (!sesMan || !IsItem(currentItemCode)) return;
    // Not asked again: the balance was tested as the pop-up opened.
    Grant(currentItemCode);
    // The price is negated because CupcakeAdjust takes a change: the refill passes -15, the video
    // row 0.
    sesMan->CupcakeAdjust(-itemPrices[static_cast<size_t>(currentItemCode)]);
    if (confirmationWindow) confirmationWindow->Close();
    Play(&AudioManager::purchase);
    // Saved after both the grant and the charge, so the file gets the two sides of the exchange
    // together.
    sesMan->SavePlayer();
}

void StoreController::ConfirmButtonOnClick() {
    // Copied first, so the test below uses the code that was confirmed, whatever happens to
    // currentItemCode during Confirmed.
    const int32_t code = currentItemCode;
    Confirmed();
    if (code == VideoChoco && gameManager) gameManager->RewardedCode(RewardCode::Choco);
}

// Closes both pop-ups, so it serves the confirmation and the store's refusal alike. Nothing has
// been granted or charged by then, and nothing needs undoing.
void StoreController::Cancelled() {
    if (confirmationWindow) confirmationWindow->Close();
    if (rejectionWindow) rejectionWindow->Close();
}

void StoreController::CloseRejectionWindows() {
    for (const Ref<Window>& w : {upgradeRejectWindow, magicWheelRejectWindow, rejectionWindow})
        if (w) w->Close();
    Play(&AudioManager::buttonClick);
}

void StoreController::ChocoVideoFailed(const std::string& message) {
    if (videoNoteText) videoNoteText->text = message;
    Play(&AudioManager::deniedButton);
    if (videoNote) videoNote->Open();
}

void StoreController::AddChocoClick() {
    Open();
    Play(&AudioManager::buttonClick);
    // A scroll still running is stopped first; otherwise the two loops could pull the list in
    // opposite directions, each undoing the other's steps.
    StopRoutine(scrolling_);
    scrolling_ = StartRoutine(ScrollToChoco());
}

void StoreController::AddWappleClick() {
    Open();
    Play(&AudioManager::buttonClick);
    StopRoutine(scrolling_);
    scrolling_ = StartRoutine(ScrollToWapple());
}

Routine StoreController::ScrollToChoco() {
    co_await WaitForSeconds{1.0f};
    // Opened again after the wait, so the list is on show when it starts to move even if the store
    // was closed meanwhile.
    Open();
    Log::Info("Routine Started");
    while (ScrollPosition() < 1.0f && Nudge(0.02f)) co_await WaitForSeconds{0.005f};
}

Routine StoreController::ScrollToWapple() {
    co_await WaitForSeconds{0.1f};
    Open();
    Log::Info("Routine Started");
    while (ScrollPosition() > 0.0f && Nudge(-0.02f)) co_await WaitForSeconds{0.005f};
}

float StoreController::ScrollPosition() const {
    // Without a list the answer is 1: ScrollToChoco then has nothing to do, and ScrollToWapple
    // stops after one Nudge, which finds the position unchanged.
    return scroll ? scroll->normalizedPosition().y : 1.0f;
}

void StoreController::SetScrollPosition(float position) {
    // The horizontal position is passed back as it was, so only the vertical one changes.
    if (ScrollRect* s = scroll.Get())
        s->SetNormalizedPosition({s->normalizedPosition().x, position});
}

bool StoreController::Nudge(float step) {
    // A list with nothing to scroll stays where it is, and the routine ends.
    const float before = ScrollPosition();
    SetScrollPosition(before + step);
    // The position is read back rather than assumed, since the list may refuse the step. This is
    // what ends a scroll that can't reach its target, where the position test alone would loop for
    // good.
    return ScrollPosition() != before;
}

void StoreController::Back() {
    if (!gameManager) gameManager = scene().Find<GameManager>(true);
    // Leaving goes through the GameManager instead of a direct Close, so without one the key does
    // nothing.
    if (gameManager) gameManager->StoreCloseOnClick();
}

void StoreController::Update() {
    // The Back key comes from the window stack; the developer's arrows are read here.
    DeveloperKeys();
}

void StoreController::DeveloperKeys() {
    if (!application().developerAids) return;
    const Input& in = input();
    if (in.GetKeyDown(Key::Up)) {
        SetScrollPosition(ScrollPosition() + 0.1f);
        // Logs the position as read back from the list, which may differ from the one asked for.
        Log::Info("{}", ScrollPosition());
    }
    if (in.GetKeyDown(Key::Down)) {
        SetScrollPosition(ScrollPosition() - 0.1f);
        Log::Info("{}", ScrollPosition());
    }
}

}  // namespace velmora
