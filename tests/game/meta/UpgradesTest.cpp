// The upgrades window as a player meets it, and the shown gains against the real effect of each
// level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Tuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/upgrades/UpgradesController.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kWindow = "Canvas/Windows/UpgradesWindow";
constexpr const char* kButton = "Canvas/BottomBar/Bar/UpgradesButton";
constexpr const char* kConfirm = "Canvas/Windows/UpgradeConfirmation";
constexpr const char* kConfirmText = "Canvas/Windows/UpgradeConfirmation/Panel/Message";
constexpr const char* kConfirmYes = "Canvas/Windows/UpgradeConfirmation/Panel/Confirm";
constexpr const char* kReject = "Canvas/Windows/UpgradeRejection";
constexpr const char* kRejectText = "Canvas/Windows/UpgradeRejection/Panel/Message";
// In the order of the upgrade types, which count from 1: Shield is type 1 and RareWapples is type
// 5. These are object names in the scene, and the player can see other spellings, such as
// "Light-Speed".
const char* kRows[] = {"Shield", "Magnet", "Doubler", "LightSpeed", "RareWapples"};

// Type must be 1 to 5, as type - 1 indexes kRows. Row(3, "Buy") gives
// "Canvas/Windows/UpgradesWindow/Panel/Doubler/Buy", and a part may itself be a path, such as
// "Buy/Price".
std::string Row(int type, const char* part) {
    return std::string(kWindow) + "/Panel/" + kRows[type - 1] + "/" + part;
}

// Googletest builds a new fixture for each test, so every test gets its own game and levels set in
// one do not reach another.
struct Upgrades : ::testing::Test {
    GameHarness game;
    SessionManager& s() { return game.ses(); }
    UpgradesController& uc() { return *game.scene().Find<UpgradesController>(true); }
    float Bar(int type) {
        return game.scene().FindByPath(Row(type, "Bar"))->GetComponent<Slider>()->value();
    }
    // Returns void because the ASSERT macros leave a function with a bare return. The frame after
    // the click comes before the check that the window is up.
    void Open() {
        game.Settle();
        ASSERT_TRUE(game.Click(kButton));
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(kWindow));
    }
    // Writes the level straight into the session, with no price paid and no power-up derived from
    // it. The array must keep the order of kRows. The tests that check a row's text or bar call
    // this before Open.
    void SetLevel(int type, int32_t level) {
        int32_t* levels[] = {&s().shieldLevel, &s().magnetLevel, &s().doubleLevel,
                             &s().superspeedLevel, &s().rareWapplesLevel};
        *levels[type - 1] = level;
    }
};

TEST_F(Upgrades, AFreshPlayerSeesEveryPowerUpLocked) {
    Open();
    const char* locked[] = {"Start protecting yourself!", "Activate magnetic field",
                            "Start doubling your score!", "You'll be faster than light!",
                            "Triple amount of Wapples"};
    const char* names[] = {"Shield", "Magnet", "Doubler", "Light-Speed", "Rare Wapples"};
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(game.Label(Row(type, "Description")), locked[type - 1]);
        EXPECT_EQ(game.Label(Row(type, "Buy/Price")), uc().PriceFor(type, 0));
        EXPECT_FLOAT_EQ(Bar(type), 0);
        ASSERT_TRUE(game.Click(Row(type, "Buy")));
        EXPECT_EQ(game.Label(kConfirmText), std::string("Confirm unlocking\n") + names[type - 1] +
                                                " for\n" + uc().PriceFor(type, 0) + " Wapples?");
        EXPECT_EQ(uc().upgradeType, type);
        // Drops this row's pending purchase before the next row is clicked.
        uc().CancelUpgrade();
    }
    // The prices above are compared with the controller's own PriceFor, so this literal pins one
    // of them to a known number.
    EXPECT_EQ(game.Label(Row(1, "Buy/Price")), "250");
}

TEST_F(Upgrades, AtLevelFiveARowIsFullAndItsButtonSaysSoWhateverTheBalance) {
    SetLevel(3, 5);
    // Far more than enough, so the refusal can only come from the level. The same pop-up also
    // serves a short balance, which is why its text is checked too.
    s().totalWapples = 1'000'000;
    Open();
    EXPECT_EQ(game.Label(Row(3, "Buy/Price")), "Fully Upgraded");
    EXPECT_EQ(game.Label(Row(3, "Description")), "Maximum Level Reached");
    EXPECT_FLOAT_EQ(Bar(3), 1);
    ASSERT_TRUE(game.Click(Row(3, "Buy")));
    EXPECT_TRUE(game.Shown(kReject));
    EXPECT_FALSE(game.Shown(kConfirm));
    EXPECT_EQ(game.Label(kRejectText), "Max level reached\nNo upgrades available!");
    EXPECT_EQ(s().doubleLevel, 5);
}

TEST_F(Upgrades, TheMagnetsLastStepPromisesLightSpeedAndTheOthersTheirGain) {
    // Each row describes the step to its next level. The magnet at 4 is about to reach 5, the
    // light-speed step; the shield at 2 shows shieldIncrease[1] and light-speed at 1 shows
    // superspeedIncrease[0], so the index is the current level minus one.
    SetLevel(2, 4);
    SetLevel(1, 2);
    SetLevel(4, 1);
    Open();
    EXPECT_EQ(game.Label(Row(2, "Description")), "50% chance to go Light-Speed");
    EXPECT_EQ(game.Label(Row(1, "Description")),
              "Increase duration by " + std::to_string(uc().shieldIncrease[1]) + "%");
    EXPECT_EQ(game.Label(Row(4, "Description")),
              "Increase speed by " + std::to_string(uc().superspeedIncrease[0]) + "%");
    // Four of five levels fill the bar to 4 / 5 = 0.8.
    EXPECT_NEAR(Bar(2), 0.8f, 1e-6);
}

TEST_F(Upgrades, TooFewWapplesAreRefusedAndABalanceEqualToThePriceBuysAndIsSaved) {
    Open();
    // One Wapple short is refused here, and the exact price is accepted below, which fixes the
    // limit on both sides.
    s().totalWapples = uc().shieldCosts[0] - 1;
    ASSERT_TRUE(game.Click(Row(1, "Buy")));
    EXPECT_EQ(game.Label(kRejectText), "Insufficient Wapples\nfor this upgrade!");
    uc().CancelUpgrade();

    s().totalWapples = uc().shieldCosts[0];
    ASSERT_TRUE(game.Click(Row(1, "Buy")));
    ASSERT_TRUE(game.Click(kConfirmYes));
    EXPECT_EQ(s().totalWapples, 0);
    EXPECT_EQ(s().shieldLevel, 1);
    EXPECT_FALSE(game.Shown(kConfirm));
    EXPECT_EQ(uc().upgradeType, 0);
    // The labels already show the next step; the bar grows to it in steps of 0.01.
    EXPECT_EQ(game.Label(Row(1, "Buy/Price")), std::to_string(uc().shieldCosts[1]));
    // At level 1 the price comes from shieldCosts[1] but the gain from shieldIncrease[0]. Costs
    // are indexed by the current level, while gains start one level later, because unlocking from
    // 0 to 1 has no percentage.
    EXPECT_EQ(game.Label(Row(1, "Description")),
              "Increase duration by " + std::to_string(uc().shieldIncrease[0]) + "%");
    game.StepFrames(1);
    const float early = Bar(1);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.05f);
    game.StepSeconds(0.5);
    // Level 1 of 5 is a full 0.2, about twenty steps of 0.01. The last step may carry the bar past
    // the target, so up to one step more is allowed, with a little room for float rounding.
    EXPECT_GE(Bar(1), 0.2f - 1e-6);
    EXPECT_LT(Bar(1), 0.2f + 0.0101f);

    // The save must be on disk before a second game reads the same data folder, or it could load
    // the state from before the purchase.
    game.FlushSaves();
    GameHarness::Options again;
    again.dataFolder = game.dataFolder();
    GameHarness reloaded(again);
    reloaded.Settle();
    EXPECT_EQ(reloaded.ses().shieldLevel, 1);
    EXPECT_EQ(reloaded.ses().totalWapples, 0);
}

TEST_F(Upgrades, WapplesSpentCountOnlyAtLevelFour) {
    // The neighbours 3 and 5 show that the spending counts at exactly level 4, not from level 4
    // upwards. The price leaves the balance in all three cases.
    for (int32_t level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        // A new game for each level, since the purchase raises the magnet and the next pass would
        // meet a different price. The fixture's own game is not used here.
        GameHarness g;
        g.Settle();
        g.ses().gameMultiplier = level;
        g.ses().totalWapples = 5000;
        ASSERT_TRUE(g.Click(kButton));
        g.StepFrames(1);
        ASSERT_TRUE(g.Click(Row(2, "Buy")));
        ASSERT_TRUE(g.Click(kConfirmYes));
        const int32_t price = g.scene().Find<UpgradesController>(true)->magnetCosts[0];
        EXPECT_EQ(g.ses().wappleSpent, level == 4 ? price : 0);
        EXPECT_EQ(g.ses().totalWapples, 5000 - price);
    }
}

TEST_F(Upgrades, AConfirmationWithNothingPendingChangesNothing) {
    Open();
    const int32_t wapples = s().totalWapples;
    uc().UpgradeConfirmed();
    EXPECT_EQ(s().totalWapples, wapples);
    // A fresh player has every level at 0, so a sum of 0 means that no power-up was raised.
    EXPECT_EQ(s().shieldLevel + s().magnetLevel + s().doubleLevel + s().superspeedLevel +
                  s().rareWapplesLevel,
              0);
    // Both sounds play even though nothing was bought, so they do not depend on a pending upgrade.
    EXPECT_TRUE(game.audio().purchase->isPlaying());
    EXPECT_TRUE(game.audio().buttonClick->isPlaying());
}

TEST_F(Upgrades, TheBackKeyLeavesLikeTheBackButtonAndReDerivesThePowerUps) {
    Open();
    s().magnetLevel = 3;  // as if bought elsewhere: only leaving the window derives it
    // Read after the level changed, yet still the distance of the old level, because nothing has
    // derived the power-ups since. Leaving the window must add the 1.6 that level 3 brings.
    const float reach = s().magnetMaxDistance;
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_NEAR(s().magnetMaxDistance, reach + 1.6f, 1e-4);
    EXPECT_TRUE(game.Shown(kWindow));  // its clip plays out first
    game.StepSeconds(0.35);
    EXPECT_FALSE(game.Shown(kWindow));
}

TEST_F(Upgrades, TheBackKeyOverAPopUpClosesOnlyThePopUp) {
    Open();
    // With no Wapples the Buy click brings up the rejection, which then lies over the upgrades
    // window.
    s().totalWapples = 0;
    ASSERT_TRUE(game.Click(Row(5, "Buy")));
    ASSERT_TRUE(game.Shown(kReject));
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(kReject));
    EXPECT_TRUE(game.Shown(kWindow));
}

// Each shown percentage is the real gain of that step: the value the power-up has at the next
// level over the value at this one, as the game derives both from its tuning.
TEST(UpgradeGains, EveryPercentageIsTheRealGainOfItsStep) {
    Tuning t;
    std::string error;
    ASSERT_TRUE(LoadTuning(GameHarness::DefaultAssetFolder() + "/tuning.toml", t, error)) << error;
    // A bare session without a scene. The starting values are copied in by hand first, because
    // SetPowerUps derives the powers from them.
    SessionManager s;
    s.initialDoubleDuration = t.initialDoubleDuration;
    s.initialShieldDuration = t.initialShieldDuration;
    s.initialMagnetDuration = t.initialMagnetDuration;
    s.initialSuperspeedDuration = t.initialSuperspeedDuration;
    s.initialmagnetPower = t.initialmagnetPower;
    s.initialRareWapplesChance = t.initialRareWapplesChance;
    s.initialSuperspeedTimeScale = t.initialSuperspeedTimeScale;
    // Member pointers let one loop read and write five different pairs of level and value. The
    // shown gains are a reference into `t`, so the tuning must outlive this table. For the magnet
    // the compared value is its distance, not its duration.
    struct Power {
        const char* name;
        int32_t SessionManager::*level;
        float SessionManager::*value;
        const UpgradeTables::Increases& shown;
    } powers[] = {
        {"shield", &SessionManager::shieldLevel, &SessionManager::shieldDuration,
         t.upgrades.shieldIncrease},
        {"magnet", &SessionManager::magnetLevel, &SessionManager::magnetMaxDistance,
         t.upgrades.magnetIncrease},
        {"doubler", &SessionManager::doubleLevel, &SessionManager::doubleDuration,
         t.upgrades.doubleIncrease},
        {"light-speed", &SessionManager::superspeedLevel, &SessionManager::superspeedTimeScale,
         t.upgrades.superspeedIncrease},
        {"rare wapples", &SessionManager::rareWapplesLevel, &SessionManager::rareWapplesChance,
         t.upgrades.rareWapplesIncrease},
    };
    for (const Power& p : powers) {
        // Four steps lead from level 1 to level 5, one for each shown entry. The unlocking step
        // from 0 is left out.
        for (int32_t level = 1; level <= 4; ++level) {
            SCOPED_TRACE(std::string(p.name) + " from level " + std::to_string(level));
            s.*p.level = level;
            s.SetPowerUps();
            const float now = s.*p.value;
            s.*p.level = level + 1;
            s.SetPowerUps();
            const float next = s.*p.value;
            // Guards the division below, where this value is the base of the percentage.
            ASSERT_GT(now, 0);
            // Rounded to the nearest whole percent, halves away from zero: a value going from 8 to
            // 9 gains 12.5%, which must be shown as 13.
            EXPECT_EQ(p.shown[level - 1],
                      static_cast<int32_t>(std::lround(100.0 * (next - now) / now)));
        }
    }
}

}  // namespace

namespace {

// A price the player cannot pay yet is marked; one they can is plain white.
TEST_F(Upgrades, PricesThePlayerCannotPayAreMarked) {
    game.Settle();  // the first launch's gift comes first
    s().totalWapples = 0;
    Open();
    auto price = [&](int type) {
        return game.scene().FindByPath(Row(type, "Buy/Price"))->GetComponent<Text>();
    };
    EXPECT_EQ(price(1)->color, UpgradesController::kUnaffordable);
    // The window has to be left and opened again, so that the rows are drawn for the new balance
    // and level. Half a second outlasts the closing clip.
    game.Press(Key::Escape);
    game.StepSeconds(0.5);
    s().totalWapples = 9999999;
    SetLevel(2, 5);
    Open();
    EXPECT_EQ(price(1)->color, Color::White());
    EXPECT_EQ(price(2)->color, Color::White()) << "Fully Upgraded is no price";
}

}  // namespace
