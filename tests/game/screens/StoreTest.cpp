// The store as a player meets it: the six exchanges with what they ask and give, the refusal, the
// video's row, the sections the store opens at, the Back key, and the list under the finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/screens/StoreController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Paths in the scene tree, which the harness takes to click an object, ask whether it is shown or
// read its text. They must match the scene's object names exactly.
constexpr const char* kTile = "Canvas/BottomBar/Bar/StoreButton";
constexpr const char* kStore = "Canvas/Windows/StoreWindow";
constexpr const char* kList = "Canvas/Windows/StoreWindow/Panel/List";
// Ends in a slash because Buy() appends the row's name and "/Buy": "OneChoco" becomes
// ".../Content/OneChoco/Buy".
constexpr const char* kRows = "Canvas/Windows/StoreWindow/Panel/List/Content/";
constexpr const char* kClose = "Canvas/Windows/StoreWindow/Panel/Close";
constexpr const char* kConfirm = "Canvas/Windows/StoreConfirmation";
constexpr const char* kConfirmText = "Canvas/Windows/StoreConfirmation/Panel/Message";
constexpr const char* kYes = "Canvas/Windows/StoreConfirmation/Panel/Confirm";
constexpr const char* kNo = "Canvas/Windows/StoreConfirmation/Panel/Cancel";
constexpr const char* kReject = "Canvas/Windows/StoreRejection";
constexpr const char* kRejectOK = "Canvas/Windows/StoreRejection/Panel/OK";
constexpr const char* kVideoNote = "Canvas/Windows/StoreVideoNote";
constexpr const char* kVideoNoteText = "Canvas/Windows/StoreVideoNote/Panel/Message";

// GoogleTest builds a new fixture for each test, so each starts with its own game and no balance
// set in one test reaches the next.
struct Store : ::testing::Test {
    GameHarness game;
    SessionManager& s() { return game.ses(); }
    StoreController& store() { return *game.scene().Find<StoreController>(true); }
    // The tutorial is completed and the game settled before the tile is clicked, and one frame
    // passes before the window is looked for. A failed ASSERT in here leaves only this helper; the
    // calling test carries on.
    void Open() {
        game.CompleteTutorial();
        game.Settle();
        ASSERT_TRUE(game.Click(kTile));
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(kStore));
    }
    // Writes the session's fields directly, with no exchange involved. Tests call it after Open(),
    // so the amounts are those the store finds at the next click.
    void Balances(int32_t cupcakes, int32_t chocos) {
        s().cupcake = cupcakes;
        s().choco = chocos;
    }
    static std::string Buy(const char* row) { return std::string(kRows) + row + "/Buy"; }
};

TEST_F(Store, WithoutCupcakesEveryPaidExchangeIsRefusedAndTheVideoIsStillOffered) {
    Open();
    Balances(0, 3);
    // Code 2 is missing because it is the video's row, whose price is 0; it is tried after the
    // loop with the same empty balance.
    for (int32_t code : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(code);
        // Calls the handler with the code, so this loop checks the refusal itself and not which
        // button leads to it.
        store().BuyOnClick(code);
        game.StepFrames(1);
        EXPECT_TRUE(game.Shown(kReject));
        EXPECT_FALSE(game.Shown(kConfirm));
        EXPECT_TRUE(game.audio().deniedButton->isPlaying());
        // A refused code is still remembered as the current item.
        EXPECT_EQ(store().currentItemCode, code);
        // The refusal has to be closed in each round, or the next round's check could pass on the
        // window left from this one.
        ASSERT_TRUE(game.Click(kRejectOK));
        EXPECT_FALSE(game.Shown(kReject));
    }
    store().BuyOnClick(StoreController::VideoChoco);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(kReject));
    EXPECT_EQ(game.Label(kConfirmText), "You are about to\nearn a choco.\nAre you happy?");
    // Neither the five refusals nor the question still open has moved a balance; only a confirmed
    // exchange may.
    EXPECT_EQ(s().cupcake, 0);
    EXPECT_EQ(s().choco, 3);
}

TEST_F(Store, EachExchangeAsksInItsOwnWordsAndAPriceMetExactlyPasses) {
    struct Case {
        int32_t code;
        int32_t price;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, "Confirm purchase of\n1 Choco using\n1 Cupcake?"},
        {1, 15, "Confirm purchase of\n15 Chocos using\n15 Cupcakes?"},
        {2, 0, "You are about to\nearn a choco.\nAre you happy?"},
        {3, 50, "Confirm purchase of\n5000 Wapples using\n50 Cupcakes?"},
        {4, 100, "Confirm purchase of\n12000 Wapples using\n100 Cupcakes?"},
        {5, 500, "Confirm purchase of\n70000 Wapples using\n500 Cupcakes?"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The controller's price table is indexed by the item code, so a change of price or order
        // there has to be made in this table too.
        EXPECT_EQ(store().itemPrices[static_cast<size_t>(c.code)], c.price);
        // One short of the price is refused; the price itself passes.
        if (c.price > 0) {
            // For code 3 this is 49 cupcakes against a price of 50. The free row is left out,
            // since one short of 0 would be a balance of -1.
            s().cupcake = c.price - 1;
            store().BuyOnClick(c.code);
            EXPECT_TRUE(game.Shown(kReject));
            store().Cancelled();
        }
        // The balance now equals the price, 50 for code 3, so the comparison must let equality
        // through.
        s().cupcake = c.price;
        store().BuyOnClick(c.code);
        EXPECT_FALSE(game.Shown(kReject));
        ASSERT_TRUE(game.Shown(kConfirm));
        EXPECT_EQ(game.Label(kConfirmText), c.text);
        // Answering no closes the question, so the next code starts with no window open.
        ASSERT_TRUE(game.Click(kNo));
        EXPECT_FALSE(game.Shown(kConfirm));
    }
}

TEST_F(Store, ConfirmedExchangesTakeTheirPriceAndGiveWhatTheySay) {
    struct Case {
        const char* name;
        int32_t code, cupcakes, chocos;
        int32_t cupcakesAfter, chocosAfter, cachedGain, wappleGain;
    };
    // The after columns are final balances, the gain columns differences. The refill at 4 of 10
    // costs 15 of 20 cupcakes, leaving 5, and brings 6 chocos, which the cached amount also gains.
    // On a full bar one choco still costs its cupcake and adds 1 to the cached amount, while the
    // bar stays at 10.
    const Case cases[] = {
        {"50 cupcakes for 5000 wapples", 3, 50, 5, 0, 5, 0, 5000},
        {"12000 wapples", 4, 130, 5, 30, 5, 0, 12000},
        {"70000 wapples", 5, 500, 5, 0, 5, 0, 70000},
        {"the refill at 4 of 10", 1, 20, 4, 5, 10, 6, 0},
        {"one choco on a full bar", 0, 3, 10, 2, 10, 1, 0},
        {"one choco", 0, 1, 2, 0, 3, 1, 0},
        {"the video's row spends and gives nothing", 2, 7, 5, 7, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays in a game of its own instead of the fixture's, so wapples, cached chocos
        // and sounds from one case cannot count in the next.
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        ASSERT_TRUE(g.Click(kTile));
        auto& st = *g.scene().Find<StoreController>(true);
        SessionManager& ses = g.ses();
        ses.cupcake = c.cupcakes;
        ses.choco = c.chocos;
        // Taken before the exchange, because the checks below compare gains and do not assume that
        // a new game starts from zero.
        const int32_t wapples = ses.totalWapples, cached = ses.cachedChocoAmount;
        st.BuyOnClick(c.code);
        ASSERT_TRUE(g.Shown(kConfirm));
        // The balance is not asked again at the YES.
        st.Confirmed();
        EXPECT_FALSE(g.Shown(kConfirm));
        EXPECT_EQ(ses.cupcake, c.cupcakesAfter);
        EXPECT_EQ(ses.choco, c.chocosAfter);
        EXPECT_EQ(ses.cachedChocoAmount - cached, c.cachedGain);
        EXPECT_EQ(ses.totalWapples - wapples, c.wappleGain);
        // Expected in all seven cases, so the video's row plays the purchase sound too, although
        // its YES changes no balance.
        EXPECT_TRUE(g.audio().purchase->isPlaying());
        // The first game is still alive when the second one opens the same folder, so the saves
        // must be written out here for the second to find them.
        g.FlushSaves();
        // What the exchange left is what the next start finds.
        GameHarness again({.dataFolder = g.dataFolder()});
        again.Settle();
        EXPECT_EQ(again.ses().cupcake, c.cupcakesAfter);
        EXPECT_EQ(again.ses().totalWapples, ses.totalWapples);
    }
}

TEST_F(Store, TheVideosRowAsksForAVideoAndSaysSoOverTheStoreWhenNoneComes) {
    Open();
    // No cupcakes are needed to get past the price check, because the video's row costs 0.
    Balances(0, 4);
    ASSERT_TRUE(game.Click(Buy("VideoChoco")));
    ASSERT_TRUE(game.Click(kYes));
    game.StepFrames(1);
    // Offline: no video, and the store, not the menu, says so.
    EXPECT_TRUE(game.Shown(kVideoNote));
    EXPECT_EQ(game.Label(kVideoNoteText), "Video unavailable!\nYou might be offline");
    EXPECT_FALSE(game.Shown(paths::ChocoRejection));
    EXPECT_EQ(s().choco, 4);
    // Back closes only the note lying on top; the store beneath must survive the same key press.
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(kVideoNote));
    EXPECT_TRUE(game.Shown(kStore));
}

TEST_F(Store, ACodeOutsideTheSixIsIgnored) {
    Open();
    // 1000 cupcakes cover the dearest price, 500, so a missing refusal cannot be put down to the
    // balance.
    Balances(1000, 5);
    // -1 and 6 are the nearest codes on either side of the valid 0 to 5.
    for (int32_t code : {-1, 6, 99}) {
        store().BuyOnClick(code);
        // Called although no question is open: a confirmation after an ignored code must neither
        // spend nor give anything.
        store().Confirmed();
        EXPECT_FALSE(game.Shown(kConfirm));
        EXPECT_FALSE(game.Shown(kReject));
    }
    EXPECT_EQ(s().cupcake, 1000);
    EXPECT_EQ(s().choco, 5);
}

TEST_F(Store, AddChocoClickWaitsASecondThenScrollsToTheChocos) {
    Open();
    // Starts from the end opposite the chocos, which lie at 1, so that there is a way to travel.
    store().SetScrollPosition(0);
    store().AddChocoClick();
    // The steps add up to 0.9, 1.1 and 2.1 s: the list is still, then strictly between its ends,
    // then arrived.
    game.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(store().ScrollPosition(), 0);
    game.StepSeconds(0.2);
    EXPECT_GT(store().ScrollPosition(), 0);
    EXPECT_LT(store().ScrollPosition(), 1);
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(store().ScrollPosition(), 1);
}

TEST_F(Store, TheTopBarsCountersOpenTheStoreAtTheirSection) {
    game.CompleteTutorial();
    game.Settle();
    ASSERT_TRUE(game.Click("Canvas/TopBar/Bar/Wapples"));
    EXPECT_TRUE(game.Shown(kStore));
    game.StepSeconds(1);
    // The wapples' section is at position 0 and the chocos' at 1, so the two counters must lead to
    // opposite ends.
    EXPECT_FLOAT_EQ(store().ScrollPosition(), 0);
    game.Press(Key::Escape);
    // Closing takes time, so the store must be gone before the second counter is clicked;
    // otherwise it would count as opened when it had never closed.
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Shown(kStore));
    ASSERT_TRUE(game.Click("Canvas/TopBar/Bar/Chocos"));
    EXPECT_TRUE(game.Shown(kStore));
    // Slightly longer than the 2.1 s after which AddChocoClick's scroll has arrived in the test
    // above.
    game.StepSeconds(2.2);
    EXPECT_FLOAT_EQ(store().ScrollPosition(), 1);
}

TEST_F(Store, TheBackKeyClosesTheStoreAsItsCloseButtonDoes) {
    Open();
    game.Press(Key::Escape);
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.Shown(kStore));  // its panel shrinks away first
    // Still shown at 0.2 s and gone at 0.4 s: the window is hidden only once the closing animation
    // is over. The close button below is given the same 0.4 s.
    game.StepSeconds(0.2);
    EXPECT_FALSE(game.Shown(kStore));
    ASSERT_TRUE(game.Click(kTile));
    ASSERT_TRUE(game.Click(kClose));
    game.StepSeconds(0.4);
    EXPECT_FALSE(game.Shown(kStore));
}

TEST_F(Store, TheDevelopersArrowsMoveTheListByATenth) {
    Open();
    store().SetScrollPosition(0.5f);
    game.Press(Key::Up);
    // Up raises the position from 0.5 to 0.6, and two presses of Down bring it to 0.4. The
    // tolerance is there because steps of a tenth are not exact in floating point.
    EXPECT_NEAR(store().ScrollPosition(), 0.6f, 1e-4);
    game.Press(Key::Down);
    game.Press(Key::Down);
    EXPECT_NEAR(store().ScrollPosition(), 0.4f, 1e-4);
}

TEST_F(Store, TheListFollowsTheFingerGlidesOnAfterAFlickAndARowDraggedIsNotBought) {
    Open();
    Balances(1000, 5);
    GameObject* list = game.scene().FindByPath(kList);
    auto* scroll = list->GetComponent<ScrollRect>();
    Vec2 centre;
    // The swipe starts from this point, so the test stops here if the button's centre cannot be
    // found.
    ASSERT_TRUE(game.run().WidgetCenter(game.scene().FindByPath(Buy("OneChoco")), centre));
    // A flick upwards, starting on a row's button: the list moves, nothing is bought.
    game.run().Swipe(centre, centre + Vec2{0, 300}, 4);
    EXPECT_LT(store().ScrollPosition(), 1);
    // The press began on a Buy button, and 1000 cupcakes would have paid for it, so only the drag
    // can have kept the question away.
    EXPECT_FALSE(game.Shown(kConfirm));
    // Kept to tell the glide from the drag: a later position below this one was reached without
    // the finger.
    const float released = store().ScrollPosition();
    EXPECT_GT(scroll->velocity().y, 0);
    game.StepSeconds(0.3);
    EXPECT_LT(store().ScrollPosition(), released);  // still gliding
    game.StepSeconds(3);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);  // and at rest
    EXPECT_EQ(s().cupcake, 1000);
}

}  // namespace
