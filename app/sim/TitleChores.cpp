/*
 * Walks the simulated player through five title chores in a fixed order, as a state machine that
 * the caller advances one call at a time. Step picks the chore, and the chore uses the stage to
 * pick its next press, so a window is opened, used and closed over several calls. Press is the
 * common way to the widgets and sets the wait that Step counts down before anything else happens.
 * A chore answers Busy to keep its place, or Done to hand over to the next with the stage back at
 * 0. Begin must be called to start the round again.
 */
#include "app/sim/TitleChores.h"

#include <cstdlib>
#include <limits>

#include "app/sim/PlayerLife.h"
#include "app/sim/SimRecord.h"
#include "app/sim/SimReport.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "game/session/SessionManager.h"

namespace velmora::sim {

namespace {

// These paths are looked up at run time: if a widget is renamed, Press and IsShown find nothing
// and the chore ends early without an error.
constexpr const char* kUpgradesWindow = "Canvas/Windows/UpgradesWindow";
constexpr const char* kUpgradeConfirm = "Canvas/Windows/UpgradeConfirmation/Panel/Confirm";
constexpr const char* kUpgradeReject = "Canvas/Windows/UpgradeRejection/Panel/OK";
constexpr const char* kStoreWindow = "Canvas/Windows/StoreWindow";
constexpr const char* kStoreConfirm = "Canvas/Windows/StoreConfirmation/Panel/Confirm";
constexpr const char* kStoreReject = "Canvas/Windows/StoreRejection/Panel/OK";
constexpr const char* kWafersWindow = "Canvas/Windows/WafersWindow";

// The upgrade rows in the window's order, with the session's level of each.
struct UpgradeRow {
    // Serves three uses: the row's part of the widget path, the value kept in row_, and the power
    // written to the record.
    const char* name;
    int32_t SessionManager::*level;
};
constexpr UpgradeRow kUpgradeRows[] = {
    {"Shield", &SessionManager::shieldLevel},
    {"Magnet", &SessionManager::magnetLevel},
    {"Doubler", &SessionManager::doubleLevel},
    {"LightSpeed", &SessionManager::superspeedLevel},
    {"RareWapples", &SessionManager::rareWapplesLevel},
};

// Cupcakes the player keeps for revives and boosts before it exchanges any for wapples.
constexpr int32_t kCupcakeReserve = 20;

}  // namespace

// Returns false, with the wait unchanged, when the widget is missing, inactive or has a disabled
// Button. An object without a Button component is still clicked.
bool TitleChores::Press(const std::string& path, int frames) {
    GameObject* o = run_.Find(path);
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* b = o->GetComponent<Button>(); b && !b->interactable) return false;
    wait_ = frames;
    return run_.Click(o);
}

// Reads the prices from the labels on screen, so the upgrades window must be open. With 500
// wapples and prices of 300, 200 and 800 it returns 200 and names that row. When nothing is
// affordable it returns -1 and leaves row untouched.
int32_t TitleChores::CheapestUpgrade(const SessionManager& ses, std::string& row) const {
    int32_t best = std::numeric_limits<int32_t>::max();
    for (const UpgradeRow& r : kUpgradeRows) {
        const std::string label =
            run_.Label(std::string(kUpgradesWindow) + "/Panel/" + r.name + "/Buy/Price");
        if (label.empty() || label == "Fully Upgraded") continue;
        const int32_t price = static_cast<int32_t>(std::atol(label.c_str()));
        // Text that doesn't start with a number parses as 0 and is dropped here. The strict
        // comparison keeps the earlier row when two prices are equal.
        if (price > 0 && price < best && price <= ses.totalWapples) {
            best = price;
            row = r.name;
        }
    }
    return best == std::numeric_limits<int32_t>::max() ? -1 : best;
}

TitleChores::Result TitleChores::Hourly(SessionManager& ses) {
    // Claimed the moment it says so; the wheel it opens is answered as a window of the title.
    if (!ses.isHourlyRewardAvailable) return Done;
    const char* path = "Canvas/Menu/Buttons/HourlyReward";
    if (run_.Label(path) != "CLAIM NOW!" || stage_ > 0) return Done;
    // Moving the stage on before the press limits this to one claim per round, even if the label
    // still offers it on the next call.
    ++stage_;
    if (!Press(path, 90)) return Done;
    ++report_.hourlyClaims;
    return Busy;
}

TitleChores::Result TitleChores::TapWafer(SessionManager&) {
    // The stage stays at 0 here, so taps_ is what ends the chore, after at most three taps in a
    // round.
    if (!life_.Wants(GoalKind::TapTitleWafer) || taps_ >= 3) return Done;
    ++taps_;
    if (!Press("Canvas/Title/WaferButton", 10)) return Done;
    ++report_.titleWaferTaps;
    return Busy;
}

TitleChores::Result TitleChores::Upgrades(SessionManager& ses, int day, int64_t t) {
    switch (stage_) {
        case 0:
            // A sensible player looks in when it has wapples to spend, and spends them on the
            // cheapest upgrade first.
            if (ses.totalWapples < 100) return Done;
            stage_ = 1;
            return Press("Canvas/BottomBar/Bar/UpgradesButton", 40) ? Busy : Done;
        case 1: {
            if (!run_.IsShown(kUpgradesWindow)) return Done;
            // Stages 1 and 2 alternate, buying one upgrade per pass, until no price is within
            // reach; then Back is pressed and stage 3 ends the chore.
            if (CheapestUpgrade(ses, row_) < 0) {
                stage_ = 3;
                return Press(std::string(kUpgradesWindow) + "/Panel/Back", 40) ? Busy : Done;
            }
            stage_ = 2;
            Press(std::string(kUpgradesWindow) + "/Panel/" + row_ + "/Buy", 30);
            return Busy;
        }
        case 2:
            stage_ = 1;
            if (Press(kUpgradeConfirm, 40)) {
                for (const UpgradeRow& r : kUpgradeRows)
                    if (row_ == r.name) {
                        ++report_.upgradesBought;
                        record_.Line("upgrade", day, t,
                                     {{"power", std::string(r.name)},
                                      {"level", static_cast<int64_t>(ses.*r.level + 1)},
                                      {"wapples", static_cast<int64_t>(ses.totalWapples)}});
                    }
                return Busy;
            }
            if (Press(kUpgradeReject, 30)) return Busy;
            return Busy;
        default:
            return Done;
    }
}

// Wapples are wanted from 70 cupcakes up, the 50 plus the reserve of 20, while fewer than 5000
// wapples are held.
TitleChores::Result TitleChores::Store(SessionManager& ses) {
    // Cupcakes beyond the player's reserve become wapples once no upgrade is within reach;
    // a player out of chocos buys one with a cupcake.
    const bool wantsWapples = ses.cupcake >= 50 + kCupcakeReserve && ses.totalWapples < 5000;
    // With no chocos, 21 cupcakes are enough by themselves; from 1 to 20, the spending goal must
    // be wanted too.
    const bool wantsChoco = ses.choco == 0 && ses.cupcake >= 1 &&
                            (life_.Wants(GoalKind::SpendCupcakes) || ses.cupcake > kCupcakeReserve);
    switch (stage_) {
        case 0:
            if (!wantsWapples && !wantsChoco) return Done;
            // The choco wins when both are wanted. The choice is kept in row_ because the later
            // stages run in other calls.
            row_ = wantsChoco ? "OneChoco" : "Wapples5000";
            stage_ = 1;
            // The counter opens the store at its own section, scrolled there in a second or so.
            return Press(wantsChoco ? "Canvas/TopBar/Bar/Chocos" : "Canvas/TopBar/Bar/Wapples", 200)
                       ? Busy
                       : Done;
        case 1:
            if (!run_.IsShown(kStoreWindow)) return Done;
            stage_ = 2;
            Press(std::string(kStoreWindow) + "/Panel/List/Content/" + row_ + "/Buy", 30);
            return Busy;
        case 2:
            stage_ = 3;
            if (Press(kStoreConfirm, 40)) {
                ++report_.storeExchanges;
                return Busy;
            }
            // Busy is returned whether or not this press lands, so that stage 3 still closes the
            // store.
            Press(kStoreReject, 30);
            return Busy;
        case 3:
            stage_ = 4;
            return Press(std::string(kStoreWindow) + "/Panel/Close", 40) ? Busy : Done;
        default:
            return Done;
    }
}

TitleChores::Result TitleChores::Wafers(SessionManager& ses) {
    switch (stage_) {
        case 0: {
            // Now and then the player runs with another of its wafers; once, for its quest.
            int other = -1;
            // Takes the lowest obtained id that isn't active: with 0, 2 and 3 obtained and 0
            // active, the tile is Wafer2.
            for (size_t id = 0; id < ses.isWaferObtained.size(); ++id)
                if (ses.isWaferObtained[id] && static_cast<int32_t>(id) != ses.activeWaferID) {
                    other = static_cast<int>(id);
                    break;
                }
            if (other < 0) return Done;
            if (!life_.Wants(GoalKind::ChooseOtherWafer) && !life_.Chance(5)) return Done;
            row_ = "Wafer" + std::to_string(other);
            stage_ = 1;
            return Press("Canvas/BottomBar/Bar/WafersButton", 40) ? Busy : Done;
        }
        case 1:
            if (!run_.IsShown(kWafersWindow)) return Done;
            stage_ = 2;
            if (Press(std::string(kWafersWindow) + "/Panel/Tiles/" + row_, 30))
                ++report_.wafersChosen;
            return Busy;
        case 2:
            stage_ = 3;
            return Press(std::string(kWafersWindow) + "/Panel/Back", 40) ? Busy : Done;
        default:
            return Done;
    }
}

bool TitleChores::Settled() {
    // The menu's buttons and the bottom bar slide in when the title comes: a finger waits until
    // they are still, or its press lands on whatever is passing under it.
    bool still = true;
    const char* marks[] = {"Canvas/Menu/Buttons/PlayButton", "Canvas/BottomBar/Bar/UpgradesButton"};
    for (size_t i = 0; i < 2; ++i) {
        Vec2 at;
        if (!run_.WidgetCenter(marks[i], at)) continue;
        // Both marks are updated even after one has moved, so the next call compares against fresh
        // positions. A widget that isn't found doesn't hold up the chores.
        if (at.x != marks_[i].x || at.y != marks_[i].y) still = false;
        marks_[i] = at;
    }
    return still;
}

bool TitleChores::Step(SessionManager& ses, int day, int64_t t) {
    // A press with 40 frames makes the next 40 calls return here, and the 41st acts.
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    // Checked only between chores or before a first press; inside a window the waits do this job.
    if (stage_ == 0 && !Settled()) return true;
    // A chore that is Done lets the next one start in the same call. The bound must match the
    // number of cases below.
    for (; chore_ < 5; ++chore_, stage_ = 0) {
        Result r = Done;
        switch (chore_) {
            case 0:
                r = Hourly(ses);
                break;
            case 1:
                r = TapWafer(ses);
                break;
            case 2:
                r = Upgrades(ses, day, t);
                break;
            case 3:
                r = Store(ses);
                break;
            case 4:
                r = Wafers(ses);
                break;
        }
        if (r == Busy) return true;
    }
    return false;
}

}  // namespace velmora::sim
