// The magic wheel as the player meets it: a swipe to the right spins it, the wheel slows down and
// rests exactly on a stop angle of the drawn sector whatever the frame rate, the confirmation
// names the prize and its OK pays it; spins bought with cupcakes double in price, videos give at
// most three spins an opening, and what fails says so.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/wheel/MagicWheelController.h"
#include "game/session/SessionManager.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/LocalPrimaryNetwork.h"
#include "tests/game/meta/WheelPaths.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

namespace wp = wheelpaths;

struct WheelGame {
    explicit WheelGame(GameHarness::Options o = {}) : game(o) {
        game.CompleteTutorial();
        game.Settle();
    }
    MagicWheelController& wheel() {
        return *dynamic_cast<MagicWheelController*>(game.gm().magicWheelWindow.Get());
    }
    void Open(int32_t spins) {
        game.ses().availableSpins = spins;
        game.gm().magicWheelWindow->Open();
        game.StepFrames(1);
    }
    Vec2 AreaCentre() {
        Vec2 c;
        game.run().WidgetCenter(wp::SwipeArea, c);
        return c;
    }
    // A swipe across the swipe area: `dx` pixels (to the right when positive) over `frames`.
    void Swipe(float dx, int frames, Vec2 from = {-300, 0}) {
        const Vec2 c = AreaCentre();
        game.run().Swipe(c + from, c + from + Vec2{dx, 0}, frames);
    }
    // A swipe to the right whose prize is scripted: the draws are set just before the finger
    // lifts, so nothing else on the screen takes them first.
    void SwipeDrawing(std::initializer_list<int32_t> draws) {
        const Vec2 c = AreaCentre();
        HeadlessBackend& b = game.run().backend();
        b.FingerDown(0, c + Vec2{-300, 0});
        game.StepFrames(1);
        for (int i = 1; i <= 6; ++i) {
            b.FingerMove(0, c + Vec2{-300.0f + 50.0f * static_cast<float>(i), 0});
            game.StepFrames(1);
        }
        game.scene().random().Script(draws);
        b.FingerUp(0, c + Vec2{0, 0});
        game.StepFrames(1);
    }
    bool SpinToEnd(double seconds = 30) {
        return game.run().StepUntil([&] { return game.Shown(wp::Confirmation); }, seconds);
    }
    GameHarness game;
};

float Turn(float degrees) {
    float t = std::fmod(degrees, 360.0f);
    return t < 0 ? t + 360.0f : t;
}

TEST(MagicWheel, ASpinRestsExactlyOnTheDrawnStopAngle) {
    struct Case {
        const char* name;
        float dx;
        int frames;
        bool uneven;
        float expectedSpeed;  // after the bounds; 0: anywhere between them
    };
    const Case cases[] = {
        {"slowest", 20, 90, false, 7},
        {"fastest", 600, 1, false, 13},
        {"in between", 330, 14, false, 0},
        {"slowest, uneven frames", 20, 90, true, 7},
        {"fastest, uneven frames", 600, 1, true, 13},
        {"in between, uneven frames", 330, 14, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelGame g;
        g.Open(1);
        MagicWheelController& w = g.wheel();
        g.Swipe(c.dx, c.frames);
        ASSERT_TRUE(w.isWheelSpinning);
        if (c.expectedSpeed > 0)
            EXPECT_FLOAT_EQ(w.speed, c.expectedSpeed);
        else
            EXPECT_TRUE(w.speed > w.minspeed && w.speed < w.maxspeed) << w.speed;
        const float stop = w.stopPoints[static_cast<size_t>(w.targetGeneral)]
                                       [static_cast<size_t>(w.targetSpecific)];
        const float whole = w.destinationDegree;
        EXPECT_FLOAT_EQ(Turn(whole), stop);
        EXPECT_GE(whole, 720.0f) << "at least two full turns";

        // The wheel's speed, degrees a second, over each half second (whole ticks of the spin step
        // fall in each, give or take one): steady at first, slowing to a crawl at the end.
        std::vector<float> steps;
        float last = w.WheelRotation();
        double sinceSample = 0;
        const double stepA = 1.0 / 30.0, stepB = 1.0 / 144.0;
        int frame = 0;
        while (!g.game.Shown(wp::Confirmation) && frame < 20000) {
            if (c.uneven) g.game.run().backend().SetStep(frame % 3 == 0 ? stepA : stepB);
            g.game.StepFrames(1);
            sinceSample += g.game.run().backend().step();
            if (sinceSample >= 0.5) {
                steps.push_back((w.WheelRotation() - last) / static_cast<float>(sinceSample));
                last = w.WheelRotation();
                sinceSample = 0;
            }
            ++frame;
        }
        g.game.run().backend().SetStep(1.0 / 90.0);
        ASSERT_TRUE(g.game.Shown(wp::Confirmation));
        EXPECT_FALSE(w.isWheelSpinning);
        EXPECT_FLOAT_EQ(w.WheelRotation(), whole);
        const Vec3 euler = g.game.run().Find(wp::Wheel)->transform()->localEulerAngles();
        EXPECT_NEAR(Turn(euler.z), stop, 0.05f) << "the drawn wheel rests where the prize is";
        ASSERT_GE(steps.size(), 6u);
        EXPECT_GT(steps.front(), 4 * steps.back()) << "the wheel slows down";
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_LE(steps[i], steps[i - 1] * 1.05f) << "and never speeds up again, at " << i;
        EXPECT_EQ(g.game.ses().availableSpins, 0) << "the spin is used once the prize shows";
        EXPECT_EQ(g.game.Label(wp::ConfirmationText),
                  "Congratulations!\nYou earned\n" + w.confirmationTextPart);
    }
}

TEST(MagicWheel, OnlyASwipeToTheRightInsideTheAreaSpins) {
    struct Case {
        const char* name;
        float dx;
        Vec2 from;
        bool spins;
    };
    const Case cases[] = {
        {"to the left", -300, {200, 0}, false},
        {"a tap", 0, {0, 0}, false},
        {"starting outside the area", 300, {-300, 400}, false},
        {"to the right", 300, {-300, 0}, true},
        // Leaving the area ends the swipe at its last point inside, and still counts.
        {"out through the right edge", 900, {-100, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelGame g;
        g.Open(1);
        g.Swipe(c.dx, 6, c.from);
        EXPECT_EQ(g.wheel().isWheelSpinning, c.spins);
        EXPECT_EQ(g.game.ses().availableSpins, 1);
    }
}

TEST(MagicWheel, TheDrawnPrizeIsWhatTheConfirmationPays) {
    WheelGame g;
    g.Open(1);
    const int32_t wapples = g.game.ses().totalWapples;
    g.SwipeDrawing({5, 3});  // 2000 wapples, at its fourth stop angle
    ASSERT_TRUE(g.SpinToEnd());
    EXPECT_EQ(g.wheel().targetGeneral, 1);
    EXPECT_FLOAT_EQ(Turn(g.wheel().WheelRotation()), 42);
    EXPECT_EQ(g.game.Label(wp::ConfirmationText), "Congratulations!\nYou earned\n2000 Wapples");
    EXPECT_EQ(g.game.ses().totalWapples, wapples) << "paid only on OK";
    ASSERT_TRUE(g.game.Click(wp::ConfirmationOK));
    EXPECT_EQ(g.game.ses().totalWapples, wapples + 2000);
    EXPECT_FALSE(g.game.Shown(wp::Confirmation));
    EXPECT_FLOAT_EQ(g.wheel().WheelRotation(), 0) << "the wheel is set back for the next spin";
    // No spin left: the wheel greys, the buttons that buy one come, and so does the close button.
    EXPECT_TRUE(g.game.Shown(wp::AddSpins));
    EXPECT_TRUE(g.game.Shown(wp::Close));
    EXPECT_FALSE(g.game.Shown(wp::SwipeHint));
    EXPECT_EQ(g.game.Label(wp::Spins), "0");
}

// Pays a prize as the confirmation's OK does, without a spin.
void Win(WheelGame& g, int32_t sector, int32_t mystery = 0) {
    MagicWheelController& w = g.wheel();
    w.targetGeneral = sector;
    w.mysteryDecider = mystery;
    w.ShowConfirmation();
    g.game.StepFrames(1);
    ASSERT_TRUE(g.game.Click(wp::ConfirmationOK));
}

TEST(MagicWheel, TwoMoreSpinsLeaveTheWheelWithTwo) {
    WheelGame g;
    g.Open(1);
    g.wheel().targetGeneral = wheel::kMoreSpinsSector;
    g.wheel().ShowConfirmation();
    EXPECT_EQ(g.game.ses().availableSpins, 0) << "the spin is taken as the prize shows";
    g.game.StepFrames(1);
    g.Swipe(300, 6);
    EXPECT_FALSE(g.wheel().isWheelSpinning) << "no spin from under the prize's window";
    ASSERT_TRUE(g.game.Click(wp::ConfirmationOK));
    EXPECT_EQ(g.game.ses().availableSpins, 2);
    EXPECT_EQ(g.game.Label(wp::Spins), "2");
    EXPECT_TRUE(g.game.Shown(wp::SwipeHint));
    EXPECT_FALSE(g.game.Shown(wp::Close)) << "spins left have to be used";
}

TEST(MagicWheel, ChocoPrizesRaiseTheCachedEnergyByWhatTheyAdd) {
    struct Case {
        int32_t sector, mystery, chocosBefore, chocosAfter;
    };
    const Case cases[] = {
        {2, 0, 4, 10},                                // "10 Chocos" with 4 of 10
        {2, 0, 10, 10},                               // at the top nothing is added
        {7, 0, 10, 10}, {7, 0, 3, 4}, {4, 4, 9, 10},  // the mystery's 3 chocos, clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sector " << c.sector << " with " << c.chocosBefore);
        WheelGame g;
        SessionManager& s = g.game.ses();
        s.isWaferObtained[10] = true;
        s.choco = c.chocosBefore;
        s.cachedChocoAmount = c.chocosBefore;
        g.Open(1);
        Win(g, c.sector, c.mystery);
        EXPECT_EQ(s.choco, c.chocosAfter);
        EXPECT_EQ(s.cachedChocoAmount, c.chocosAfter);
    }
}

TEST(MagicWheel, WonChocosOutliveLeavingAndComingBack) {
    GameHarness::Options o;
    o.serverReachable = true;
    WheelGame g(o);
    SessionManager& s = g.game.ses();
    s.ChocoAdjust(4 - s.choco);
    s.cachedChocoAmount = 4;
    g.Open(1);
    Win(g, 2);
    ASSERT_EQ(s.choco, 10);
    g.game.Focus(false);
    g.game.StepSeconds(0.5);
    g.game.Focus(true);
    g.game.StepSeconds(2);
    EXPECT_EQ(g.game.ses().choco, 10) << "the catch-up keeps them";
}

TEST(MagicWheel, TheMysteryGivesTheWaferAfterTheOwnedRun) {
    WheelGame g;
    SessionManager& s = g.game.ses();
    for (int i = 0; i <= 4; ++i) s.isWaferObtained[static_cast<size_t>(i)] = true;
    s.isWaferObtained[7] = true;  // not part of the run from wafer 0
    g.Open(1);
    Win(g, wheel::kMysterySector, 0);
    EXPECT_TRUE(s.isWaferObtained[5]);
    EXPECT_FALSE(s.isWaferObtained[6]);
    EXPECT_EQ(g.wheel().lastObtainedWafer, 4);
}

TEST(MagicWheel, EachBoughtSpinDoublesThePriceUntilTheGameStartsAgain) {
    GameHarness::Options o;
    TempFolder folder;
    o.dataFolder = folder.str();
    {
        WheelGame g(o);
        g.game.ses().CupcakeAdjust(100 - g.game.ses().cupcake);
        g.Open(0);
        int32_t paid = 0;
        for (int32_t price : {1, 2, 4, 8}) {
            SCOPED_TRACE(price);
            EXPECT_EQ(g.game.Label(wp::Price), std::to_string(price));
            const int32_t before = g.game.ses().cupcake;
            ASSERT_TRUE(g.game.Click(wp::Buy));
            EXPECT_EQ(before - g.game.ses().cupcake, price);
            paid += price;
            EXPECT_EQ(g.game.ses().availableSpins, 1);
            EXPECT_FALSE(g.game.Shown(wp::AddSpins));
            g.SwipeDrawing({40, 0});  // a cupcake back
            ASSERT_TRUE(g.SpinToEnd());
            // The drawn prize: the press of Buy, lifted once the spin had come, spun nothing.
            EXPECT_EQ(g.game.Label(wp::ConfirmationText),
                      "Congratulations!\nYou earned\n1 Cupcake");
            ASSERT_TRUE(g.game.Click(wp::ConfirmationOK));
            paid -= 1;
        }
        EXPECT_EQ(g.game.ses().cupcake, 100 - paid);
        EXPECT_EQ(g.game.Label(wp::Price), "16");
        g.game.FlushSaves();
    }
    WheelGame again(o);
    again.Open(0);
    EXPECT_EQ(again.game.Label(wp::Price), "1") << "bought spins are not saved";
}

TEST(MagicWheel, TooFewCupcakesOpenTheRefusalAndTakeNothing) {
    WheelGame g;
    SessionManager& s = g.game.ses();
    s.purchasedSpins = 3;  // the next costs 8
    s.CupcakeAdjust(7 - s.cupcake);
    g.Open(0);
    ASSERT_TRUE(g.game.Click(wp::Buy));
    EXPECT_TRUE(g.game.Shown(wp::Rejection));
    EXPECT_EQ(g.game.Label(wp::RejectionText), "Insufficient Cupcake for\n this purchase!");
    EXPECT_EQ(s.cupcake, 7);
    EXPECT_EQ(s.availableSpins, 0);
    EXPECT_FALSE(g.game.Shown(wp::Close));
    ASSERT_TRUE(g.game.Click(wp::RejectionOK));
    EXPECT_FALSE(g.game.Shown(wp::Rejection));
    EXPECT_TRUE(g.game.Shown(wp::Close));
    EXPECT_TRUE(g.game.Shown(wp::Window));
}

TEST(MagicWheel, VideosGiveASpinEachUpToThreeAnOpening) {
    WheelGame g;
    g.game.gm().ctc->isCurrentlyOnline = true;
    g.game.primaryAds().SetScript({.answer = AdAnswer::Complete, .delaySeconds = 0, .videoSeconds = 1});
    g.Open(0);
    auto videoButton = [&] { return g.game.run().Find(wp::Video)->GetComponent<Button>(); };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(videoButton()->interactable);
        ASSERT_TRUE(g.game.Click(wp::Video));
        g.game.StepSeconds(1.5);
        EXPECT_EQ(g.game.ses().availableSpins, 1);
        EXPECT_EQ(g.game.ses().adsUsed, i);
        g.game.ses().availableSpins = 0;  // as a spin would
        g.wheel().CheckAvailability();
    }
    EXPECT_FALSE(videoButton()->interactable) << "three videos an opening";
    EXPECT_EQ(g.game.ses().purchasedSpins, 0) << "videos do not raise the cupcake price";
    ASSERT_TRUE(g.game.Click(wp::Close));
    g.Open(0);
    EXPECT_TRUE(videoButton()->interactable) << "the count starts again with each opening";
    EXPECT_EQ(g.game.ses().adsUsed, 0);
}

TEST(MagicWheel, AVideoThatDoesNotComeSaysSo) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "the video fails" : "offline");
        WheelGame g;
        g.game.gm().ctc->isCurrentlyOnline = online;
        g.game.primaryAds().SetScript({.answer = AdAnswer::FailToLoad, .delaySeconds = 0, .videoSeconds = 1});
        g.Open(0);
        ASSERT_TRUE(g.game.Click(wp::Video));
        g.game.StepSeconds(1.5);
        EXPECT_TRUE(g.game.Shown(wp::Rejection));
        EXPECT_EQ(g.game.Label(wp::RejectionText), "Ad unavailable!\n You might be offline");
        EXPECT_EQ(g.game.ses().availableSpins, 0);
        EXPECT_FALSE(g.game.Shown(wp::Close));
    }
}

TEST(MagicWheel, TheBackKeyLeavesOnlyWhenNoSpinWaits) {
    WheelGame g;
    g.Open(1);
    g.game.Press(Key::Escape);
    g.game.StepFrames(1);
    EXPECT_TRUE(g.game.Shown(wp::Window)) << "a spin has to be used";
    g.game.ses().availableSpins = 0;
    g.wheel().CheckAvailability();
    g.game.Press(Key::Escape);
    g.game.StepFrames(1);
    EXPECT_FALSE(g.game.Shown(wp::Window));
}

TEST(MagicWheel, DeveloperKeysResetTheTurnAndPayTheMystery) {
    WheelGame g;
    SessionManager& s = g.game.ses();
    s.isWaferObtained[10] = true;
    g.Open(1);
    g.Swipe(300, 6);
    g.game.StepSeconds(0.5);
    ASSERT_GT(g.wheel().WheelRotation(), 0);
    g.wheel().CancelInvoke(MagicWheelController::kSpinStep);
    g.game.Press(Key::Space);
    EXPECT_FLOAT_EQ(g.wheel().WheelRotation(), 0);
    g.wheel().mysteryDecider = 3;  // 10 cupcakes
    const int32_t cupcakes = s.cupcake;
    g.game.Press(Key::Q);
    EXPECT_EQ(s.cupcake, cupcakes + 10);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The quests that wait for the wheel: level 25 counts the spins, level 10 the spins bought
// (with cupcakes or a video), one each.
TEST(MagicWheelQuests, SpinsAndBoughtSpinsCountAtTheirLevels) {
    struct Case {
        int32_t level;
        int32_t spins, spent;  // what a spin, then a cupcake spin and a video spin, add
    };
    const Case cases[] = {{25, 1, 0}, {24, 0, 0}, {10, 0, 2}, {11, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        WheelGame g;
        SessionManager& s = g.game.ses();
        s.gameMultiplier = c.level;
        s.spinCount = 0;
        s.cupcakeSpent = 0;
        s.CupcakeAdjust(10);
        g.Open(1);
        g.Swipe(300, 6);
        ASSERT_TRUE(g.wheel().isWheelSpinning);
        EXPECT_EQ(s.spinCount, c.spins);
        ASSERT_TRUE(g.SpinToEnd());
        g.wheel().targetGeneral = 1;  // whatever was drawn, wapples: no spin comes back
        ASSERT_TRUE(g.game.Click(wheelpaths::ConfirmationOK));
        ASSERT_EQ(s.availableSpins, 0);
        ASSERT_TRUE(g.game.Click(wheelpaths::Buy));
        g.wheel().BuySpinSuccess(true);  // a watched video
        EXPECT_EQ(s.cupcakeSpent, c.spent);
    }
}

}  // namespace
}  // namespace velmora::test
