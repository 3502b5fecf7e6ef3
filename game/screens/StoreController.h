#pragma once
// StoreController: the store window, a list the player drags (with a phone list's glide) that
// holds the choco section at the top and the wapple section at the bottom. Each of its six rows
// exchanges cupcakes: a row the player can pay for asks for confirmation, one they cannot opens
// the store's refusal. Other windows open the store at a section (AddChocoClick,
// AddWappleClick), and the list then scrolls there by itself.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/flow/Window.h"

namespace velmora {

class AudioManager;
class AudioSource;
class GameManager;
class GameObject;
class ScrollRect;
class SessionManager;
class Text;

class StoreController : public Window {
  public:
    StoreController();

    // The store's pop-ups, windows of their own over it, by the names of their objects.
    static constexpr const char* kConfirmationRow = "StoreConfirmation";
    static constexpr const char* kRejectionRow = "StoreRejection";
    static constexpr const char* kVideoNoteRow = "StoreVideoNote";
    // The rejection pop-ups of the upgrades window and of the magic wheel, which the store's
    // close control also closes.
    static constexpr const char* kUpgradeRejectRow = "UpgradeRejection";
    static constexpr const char* kMagicWheelRejectRow = "MagicWheelRejection";

    // The exchanges, by item code.
    enum Item : int32_t {
        OneChoco = 0,
        ChocoRefill = 1,
        VideoChoco = 2,
        Wapples5000 = 3,
        Wapples12000 = 4,
        Wapples70000 = 5,
    };
    static constexpr int32_t kItems = 6;
    // The refill asks what its text says: 15 cupcakes for the 15 chocos it names (the bar holds
    // 10, so it fills the bar).
    static constexpr int32_t kRefillPrice = 15;
    static constexpr const char* kRejectionText =
        "Not enough cupcakes!\nCatch them on your runs\nor win them on the wheel.";

    Ref<Window> rejectionWindow;
    Ref<Window> confirmationWindow;
    Ref<Text> confirmationText;
    int32_t currentItemCode = 0;
    std::array<int32_t, kItems> itemPrices{};
    SessionManager* sesMan = nullptr;
    AudioManager* audioManager = nullptr;
    Ref<GameObject> setMask;
    Ref<ScrollRect> scroll;
    Ref<Window> upgradeRejectWindow, magicWheelRejectWindow;
    // The note that the video for a choco did not come, and its text.
    Ref<Window> videoNote;
    Ref<Text> videoNoteText;

    void BuyOnClick(int32_t itemCode);
    void Confirmed();
    void Cancelled();
    void CloseRejectionWindows();
    void AddChocoClick();
    void AddWappleClick();
    // The confirmation's YES: the exchange, and for the video's row the request for the video.
    void ConfirmButtonOnClick();
    // The video for a choco asked for from the store did not come (or was skipped).
    void ChocoVideoFailed(const std::string& message);

    // The confirmation text of an exchange; empty for a code outside 0 to 5.
    static std::string ConfirmationText(int32_t itemCode);
    static bool IsItem(int32_t itemCode) { return itemCode >= 0 && itemCode < kItems; }

    // The list's position: 1 shows the choco section, 0 the wapple section.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    // The Back key leaves the store as its close button does.
    void Back() override;
    void Awake() override;
    void Update() override;

  protected:
    void OnOpen() override;
    void OnClose() override;

  private:
    Routine ScrollToChoco();
    Routine ScrollToWapple();
    void Grant(int32_t itemCode);
    // Moves the list by a step; false when it could not move.
    bool Nudge(float step);
    void DeveloperKeys();
    void Play(AudioSource* AudioManager::*source);
    GameManager* gameManager = nullptr;
    RoutineId scrolling_ = 0;
};

}  // namespace velmora
