/*
 * Sells upgrade steps for five power-ups, numbered 1 to 5. RowOf turns a type into its session
 * level, tables and widgets, so the other methods share one path for all five. ShowConfirmation
 * checks level and wapples and remembers the type; UpgradeConfirmed charges for that type, saves
 * and redraws; CancelUpgrade closes the pop-ups and forgets it. SetTables has to run before OnOpen
 * for the first drawing to show the right prices, and the drawing methods do nothing without a
 * session.
 */
#include "game/meta/upgrades/UpgradesController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

void Play(AudioSource* s) {
    if (s) s->Play();
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The entries of kTexts must stay in the order of RowOf's cases, since both are chosen by type. A
// gain text ends in a space because the percentage is appended to it.
struct TypeTexts {
    const char* locked;  // level 0
    const char* gain;    // levels 1..4, before the percentage
    const char* name;    // in the confirmation
};

// By type − 1.
constexpr TypeTexts kTexts[] = {
    {"Start protecting yourself!", "Increase duration by ", "Shield"},
    {"Activate magnetic field", "Increase power by ", "Magnet"},
    {"Start doubling your score!", "Increase duration by ", "Doubler"},
    {"You'll be faster than light!", "Increase speed by ", "Light-Speed"},
    {"Triple amount of Wapples", "Increase chance by ", "Rare Wapples"},
};

// Guards the kTexts lookup in ConfirmationFor, which is static and so cannot use RowOf.
bool IsType(int32_t type) {
    return type >= 1 && type <= 5;
}

}  // namespace

// The name must match the one BackButtonOnClick passes to Invoke.
UpgradesController::UpgradesController() {
    Handle("KillUpgradesWindow", [this] { KillUpgradesWindow(); });
}

// Copies the values only; texts already on screen change at the next SetCosts or SetDescriptions.
void UpgradesController::SetTables(const UpgradeTables& t) {
    shieldCosts = t.shieldCosts;
    magnetCosts = t.magnetCosts;
    doubleCosts = t.doubleCosts;
    superspeedCosts = t.superspeedCosts;
    rareWapplesCosts = t.rareWapplesCosts;
    shieldIncrease = t.shieldIncrease;
    magnetIncrease = t.magnetIncrease;
    doubleIncrease = t.doubleIncrease;
    superspeedIncrease = t.superspeedIncrease;
    rareWapplesIncrease = t.rareWapplesIncrease;
}

// Returns false and leaves out untouched for an unknown type. The level is a pointer to member, so
// a row can be built without a session; the table pointers refer to this object's own arrays.
bool UpgradesController::RowOf(int32_t type, Row& out) const {
    switch (type) {
        case 1:
            out = {&SessionManager::shieldLevel,
                   &shieldCosts,
                   &shieldIncrease,
                   shieldDescription,
                   shieldPrice,
                   shieldSlider};
            return true;
        case 2:
            out = {&SessionManager::magnetLevel,
                   &magnetCosts,
                   &magnetIncrease,
                   magnetDescription,
                   magnetPrice,
                   magnetSlider};
            return true;
        case 3:
            out = {&SessionManager::doubleLevel,
                   &doubleCosts,
                   &doubleIncrease,
                   doubleDescription,
                   doublePrice,
                   doubleSlider};
            return true;
        case 4:
            out = {&SessionManager::superspeedLevel,
                   &superspeedCosts,
                   &superspeedIncrease,
                   superspeedDescription,
                   superspeedPrice,
                   superspeedSlider};
            return true;
        case 5:
            out = {&SessionManager::rareWapplesLevel,
                   &rareWapplesCosts,
                   &rareWapplesIncrease,
                   rareWapplesDescription,
                   rareWapplesPrice,
                   rareWapplesSlider};
            return true;
        default:
            return false;
    }
}

// A level from a save of another version may lie outside 0..5: below counts as locked, above as
// fully upgraded, so no table is read past its end.
int32_t UpgradesController::LevelOf(const Row& row) const {
    // Needs a session, which callers check first. A stored 7 reads as 5 and a stored -2 as 0; the
    // stored value itself is not changed here.
    return std::clamp(sesMan->*row.level, 0, kMaxLevel);
}

// Depends only on its arguments and the tables, not on the session. For levels 1 to 4 the
// percentage is entry level - 1, so level 2 reads increases[1].
std::string UpgradesController::DescriptionFor(int32_t type, int32_t level) const {
    Row row{};
    if (!RowOf(type, row)) return {};
    level = std::clamp(level, 0, kMaxLevel);
    if (level == 0) return kTexts[type - 1].locked;
    if (level == kMaxLevel) return "Maximum Level Reached";
    // The magnet's last step brings the light-speed chance, so this text replaces the percentage
    // in increases[3].
    if (type == 2 && level == 4) return "50% chance to go Light-Speed";
    return kTexts[type - 1].gain + std::to_string((*row.increases)[level - 1]) + "%";
}

std::string UpgradesController::PriceFor(int32_t type, int32_t level) const {
    Row row{};
    if (!RowOf(type, row)) return {};
    level = std::clamp(level, 0, kMaxLevel);
    // Must return before the lookup below: costs has entries 0 to 4 only.
    if (level == kMaxLevel) return "Fully Upgraded";
    return std::to_string((*row.costs)[level]);
}

// The level only picks the verb: level 0 unlocks, anything else upgrades. The price is taken as
// given, so the caller passes the one it checked.
std::string UpgradesController::ConfirmationFor(int32_t type, int32_t level, int32_t price) {
    if (!IsType(type)) return {};
    const std::string verb = level == 0 ? "Confirm unlocking\n" : "Confirm upgrading\n";
    return verb + kTexts[type - 1].name + " for\n" + std::to_string(price) + " Wapples?";
}

void UpgradesController::OnOpen() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    upgradesAnim = GetComponent<Animator>();
    // These three need the session found above and return early without it.
    SetCosts();
    SetDescriptions();
    SetSlider();
    upgradeType = 0;
}

void UpgradesController::SetCosts() {
    if (!sesMan) return;
    for (int32_t type = 1; type <= 5; ++type) {
        Row row{};
        RowOf(type, row);
        if (!row.price) continue;
        // At the top level there is no next price, so the test below stops before reading costs
        // and the text stays white.
        const int32_t level = LevelOf(row);
        row.price->text = PriceFor(type, level);
        // A price the player cannot pay yet reads in a dim red, one they can in white.
        const bool affordable = level >= kMaxLevel || sesMan->totalWapples >= (*row.costs)[level];
        row.price->color = affordable ? Color::White() : kUnaffordable;
    }
}

void UpgradesController::SetDescriptions() {
    if (!sesMan) return;
    for (int32_t type = 1; type <= 5; ++type) {
        Row row{};
        RowOf(type, row);
        if (row.description) row.description->text = DescriptionFor(type, LevelOf(row));
    }
}

void UpgradesController::SetSlider() {
    if (!sesMan) return;
    for (int32_t type = 1; type <= 5; ++type) {
        Row row{};
        RowOf(type, row);
        // The bar runs from 0 to 1, so level 3 of 5 gives 0.6; the cast keeps the division from
        // being done in integers.
        if (row.slider) row.slider->SetValue(static_cast<float>(LevelOf(row)) / kMaxLevel);
    }
}

void UpgradesController::ShowConfirmation(int32_t type) {
    // Stored before the checks, so a rejected request leaves it set until CancelUpgrade clears it.
    upgradeType = type;
    Row row{};
    if (!RowOf(type, row) || !sesMan) return;
    const int32_t level = LevelOf(row);
    // Checked before the price, because costs has no entry for the top level.
    if (level == kMaxLevel) {
        MaxLevelReached();
        return;
    }
    const int32_t price = (*row.costs)[level];
    // Holding exactly the price is enough.
    if (sesMan->totalWapples < price) {
        WapplesNotEnough();
        return;
    }
    Play(audioManager ? audioManager->buttonClick : nullptr);
    Show(confirmationWindow, true);
    if (confirmationText) confirmationText->text = ConfirmationFor(type, level, price);
}

void UpgradesController::WapplesNotEnough() {
    Play(audioManager ? audioManager->deniedButton : nullptr);
    Show(upgradeRejectWindow, true);
    if (rejectionText) rejectionText->text = "Insufficient Wapples\nfor this upgrade!";
}

void UpgradesController::MaxLevelReached() {
    Play(audioManager ? audioManager->earnWindow : nullptr);
    Show(upgradeRejectWindow, true);
    if (rejectionText) rejectionText->text = "Max level reached\nNo upgrades available!";
}

void UpgradesController::UpgradeConfirmed() {
    if (!sesMan) return;
    Play(audioManager ? audioManager->purchase : nullptr);
    Row row{};
    if (RowOf(upgradeType, row) && LevelOf(row) < kMaxLevel) {
        // Read before the level rises: going from level 2 to 3 costs costs[2].
        const int32_t price = (*row.costs)[LevelOf(row)];
        sesMan->totalWapples -= price;
        // The wapples-spent quest counts only while the player is at level 4.
        if (QuestStatLevels::wappleSpent.Has(sesMan->gameMultiplier)) sesMan->wappleSpent += price;
        sesMan->*row.level = LevelOf(row) + 1;
    }
    // Started after the level has risen, so the bar's goal includes the new step. The type is
    // passed by value because CancelUpgrade below resets upgradeType to 0.
    StartRoutine(SliderMatch(upgradeType));
    sesMan->WappleTextMatch();
    sesMan->SavePlayer();
    // Redraws every row, as the wapples just spent may put other upgrades out of reach.
    SetCosts();
    SetDescriptions();
    // Closes the pop-up after a purchase as well. With the type back at 0, another confirmation
    // without a new request charges nothing.
    CancelUpgrade();
}

void UpgradesController::CancelUpgrade() {
    Play(audioManager ? audioManager->buttonClick : nullptr);
    Show(upgradeRejectWindow, false);
    Show(confirmationWindow, false);
    upgradeType = 0;
}

// Lets the bar grow in steps of 0.01; one level is 0.2, so about twenty steps. The goal is fixed
// at the start, and a bar already there is left alone.
Routine UpgradesController::SliderMatch(int32_t type) {
    Row row{};
    if (!RowOf(type, row) || !row.slider || !sesMan) co_return;
    const float target = static_cast<float>(LevelOf(row)) / kMaxLevel;
    while (row.slider->value() < target) {
        row.slider->SetValue(row.slider->value() + 0.01f);
        co_await WaitForSeconds{0.01f};
    }
}

void UpgradesController::BackButtonOnClick() {
    Play(audioManager ? audioManager->buttonClick : nullptr);
    if (upgradesAnim) upgradesAnim->SetTrigger("Back");
    // Applies the new levels as the player leaves, before the delayed hiding.
    if (sesMan) sesMan->SetPowerUps();
    Invoke("KillUpgradesWindow", 0.3f);
}

// Only deactivates the window's object; it is not destroyed here.
void UpgradesController::KillUpgradesWindow() {
    gameObject()->SetActive(false);
}

}  // namespace velmora
