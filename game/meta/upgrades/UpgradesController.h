#pragma once
// UpgradesController: the upgrades window. Five rows, one per power-up (shield, magnet, doubler,
// light-speed, rare wapples), each with its level bar, what the next level brings and its price.
// A row's button asks for confirmation when the player can pay, or says why not; a confirmed
// upgrade takes the wapples, raises the level and lets the bar grow to it. Leaving the window
// re-derives the power-ups from the new levels.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/flow/Window.h"
#include "game/meta/upgrades/UpgradeTables.h"

namespace velmora {

class Animator;
class AudioManager;
class GameObject;
class SessionManager;
class Slider;
class Text;

class UpgradesController : public Window {
  public:
    static constexpr int32_t kMaxLevel = 5;
    // The colour of a price the player cannot pay.
    static constexpr Color kUnaffordable{1.0f, 0.62f, 0.62f, 0.8f};

    UpgradesController();

    GameObject* confirmationWindow = nullptr;
    GameObject* upgradeRejectWindow = nullptr;
    Text *shieldDescription = nullptr, *magnetDescription = nullptr, *doubleDescription = nullptr,
         *superspeedDescription = nullptr, *rareWapplesDescription = nullptr;
    Text *shieldPrice = nullptr, *magnetPrice = nullptr, *doublePrice = nullptr,
         *superspeedPrice = nullptr, *rareWapplesPrice = nullptr;
    Text* confirmationText = nullptr;
    Text* rejectionText = nullptr;
    Slider *shieldSlider = nullptr, *magnetSlider = nullptr, *doubleSlider = nullptr,
           *superspeedSlider = nullptr, *rareWapplesSlider = nullptr;
    UpgradeTables::Increases shieldIncrease{}, magnetIncrease{}, doubleIncrease{},
        superspeedIncrease{}, rareWapplesIncrease{};
    UpgradeTables::Costs shieldCosts{}, magnetCosts{}, doubleCosts{}, superspeedCosts{},
        rareWapplesCosts{};
    int32_t upgradeType = 0;  // the type whose confirmation is open; 0 when none
    Animator* upgradesAnim = nullptr;
    AudioManager* audioManager = nullptr;
    SessionManager* sesMan = nullptr;

    void SetTables(const UpgradeTables& t);

    void ShowConfirmation(int32_t type);
    void UpgradeConfirmed();
    void CancelUpgrade();
    void BackButtonOnClick();
    void SetCosts();
    void SetDescriptions();
    void SetSlider();
    void WapplesNotEnough();
    void MaxLevelReached();
    Routine SliderMatch(int32_t type);
    void KillUpgradesWindow();

    // The texts of a row, for a power-up type at a level.
    std::string DescriptionFor(int32_t type, int32_t level) const;
    std::string PriceFor(int32_t type, int32_t level) const;
    static std::string ConfirmationFor(int32_t type, int32_t level, int32_t price);

    // The Back key leaves the window as its back button does.
    void Back() override { BackButtonOnClick(); }

  protected:
    void OnOpen() override;

  private:
    struct Row {
        int32_t SessionManager::*level;
        const UpgradeTables::Costs* costs;
        const UpgradeTables::Increases* increases;
        Text* description;
        Text* price;
        Slider* slider;
    };
    // The row of a type 1..5; nullptr for any other type.
    bool RowOf(int32_t type, Row& out) const;
    int32_t LevelOf(const Row& row) const;
};

}  // namespace velmora
