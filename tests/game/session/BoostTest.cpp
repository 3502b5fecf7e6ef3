// The boosts panel of a run's start as a player meets it: what each press takes and shows, the
// refusal, both boosts in one run, the headstart's doubled light-speed and what comes after it,
// double wapples on a triple wapple, how long the panel is offered, and the restart's new offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/BoostController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Presses the boost buttons of a running game and checks the stock, the cupcakes, the session's
// boost flags and the panel itself. The session holds the counts and the power-up state, while the
// panel's controller is asked just for the length of its offer. Stock is set before the run
// starts, and the run must be under way before a boost can be clicked. Tests about duration step
// the game until a state changes, so they follow the game's clock and not real time.
constexpr const char* kPanel = "Canvas/BoostsPrompt";
constexpr const char* kBroke = "Canvas/BoostsPrompt/Broke";

// Part("Headstart", "Amount") gives Canvas/BoostsPrompt/Card/Headstart/Amount. Without a part the
// path stops at the boost, which is the object that carries the Button, and no slash is left at
// its end.
std::string Part(const char* boost, const char* part = "") {
    std::string path = std::string(kPanel) + "/Card/" + boost;
    return *part ? path + "/" + part : path;
}

// Whether the game has played `source` as a one-shot since recording began.
bool OneShot(GameHarness& g, const std::string& source) {
    // The space at the end closes the name, so a source whose name merely begins with this one
    // does not match. The log has to be recording before the press for this to find anything.
    const std::string start = "PlayOneShot " + source + " ";
    for (const std::string& line : g.scene().audio().log)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// Holds one game for each test, with short ways to its session and its panel controller. Both are
// looked up at each call, so a test never keeps one from before a restart.
struct Boosts : ::testing::Test {
    GameHarness game;
    SessionManager& s() { return game.ses(); }
    BoostController& bc() { return *game.scene().Find<BoostController>(true); }
    // A run just started, with this stock and these cupcakes.
    void Start(int32_t headstarts, int32_t doubles, int32_t cupcakes) {
        game.CompleteTutorial();
        game.Settle();
        // The counts go in after the tutorial and the settling, and before the run that offers the
        // panel, so they are what the panel opens with.
        s().headstartsCount = headstarts;
        s().doubleWapplesCount = doubles;
        s().cupcake = cupcakes;
        ASSERT_TRUE(game.StartRunOnClearCourse());
        ASSERT_TRUE(game.Shown(kPanel));
    }
    bool Usable(const char* boost) {
        return game.scene().FindByPath(Part(boost))->GetComponent<Button>()->interactable;
    }
};

TEST_F(Boosts, EachPressTakesFromTheStockThenACupcakeAndOtherwiseIsRefused) {
    struct Case {
        const char* name;
        const char* boost;
        int32_t stock, cupcakes;
        bool starts;
        int32_t stockAfter, cupcakesAfter;
        bool countBadge;  // else the price badge
    };
    const Case cases[] = {
        {"2 headstarts", "Headstart", 2, 0, true, 1, 0, true},
        {"no headstart, 5 cupcakes", "Headstart", 0, 5, true, 0, 4, false},
        {"no headstart, no cupcakes", "Headstart", 0, 0, false, 0, 0, false},
        {"2 double wapples", "DoubleWapples", 2, 3, true, 1, 3, true},
        {"no double wapples, 5 cupcakes", "DoubleWapples", 0, 5, true, 0, 4, false},
        {"no double wapples, no cupcakes", "DoubleWapples", 0, 0, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, because a used boost stays off for the rest of its run and
        // would spoil the next row.
        GameHarness g;
        g.CompleteTutorial();
        g.Settle();
        const bool head = std::string(c.boost) == "Headstart";
        // A reference into the session, not a copy: the check after the click reads what the press
        // left there.
        int32_t& stock = head ? g.ses().headstartsCount : g.ses().doubleWapplesCount;
        stock = c.stock;
        g.ses().cupcake = c.cupcakes;
        ASSERT_TRUE(g.StartRunOnClearCourse());
        // Turned on after the run has started, so the sounds of the start are not taken for those
        // of the press.
        g.scene().audio().record = true;
        ASSERT_TRUE(g.Click(Part(c.boost)));
        EXPECT_EQ(stock, c.stockAfter);
        // Stock goes first: 2 double wapples and 3 cupcakes end as 1 and 3. With no stock one
        // cupcake pays, 5 to 4, and with neither nothing changes.
        EXPECT_EQ(g.ses().cupcake, c.cupcakesAfter);
        EXPECT_EQ(head ? g.ses().IsHeadstartOn() : g.ses().IsDoubleWappleOn(), c.starts);
        EXPECT_EQ(g.Shown(Part(c.boost, "Amount")), c.countBadge);
        EXPECT_EQ(g.Shown(Part(c.boost, "Paid")), !c.countBadge);
        if (c.countBadge) {
            EXPECT_EQ(g.Label(Part(c.boost, "Amount/Count")), "1");
        }
        auto* button = g.scene().FindByPath(Part(c.boost))->GetComponent<Button>();
        // A boost works once a run; a refusal leaves the button to be pressed again.
        EXPECT_EQ(button->interactable, !c.starts);
        EXPECT_EQ(g.Shown(kBroke), !c.starts);
        EXPECT_TRUE(OneShot(g, c.starts ? "powerupOn" : "deniedButton"));
    }
}

TEST_F(Boosts, BothBoostsCanBeUsedInOneRunAndThePanelThenGoes) {
    Start(1, 1, 0);
    s().gameMultiplier = 10;
    ASSERT_TRUE(game.Click(Part("Headstart")));
    ASSERT_TRUE(game.Click(Part("DoubleWapples")));
    EXPECT_TRUE(s().IsHeadstartOn());
    EXPECT_TRUE(s().IsDoubleWappleOn());
    // Counted for the quest of level 10.
    EXPECT_EQ(s().headstartsUsed, 1);
    EXPECT_EQ(s().doubleWapplesUsed, 1);
    // The panel needs a moment to go after the second press, so it is not checked in the same
    // frame.
    game.StepSeconds(0.6);
    EXPECT_FALSE(game.Shown(kPanel));
}

TEST_F(Boosts, AHeadstartLastsTwiceItsLevelsLightSpeedAndTheNextOneIsNormalAgain) {
    game.CompleteTutorial();
    game.Settle();
    s().superspeedLevel = 3;
    // The duration is worked out from the level here, so this has to follow the change of level
    // and precede the reading of the normal value.
    s().SetPowerUps();
    const float level3 = s().superspeedDuration;
    s().headstartsCount = 1;
    ASSERT_TRUE(game.StartRunOnClearCourse());
    ASSERT_TRUE(game.Click(Part("Headstart")));
    EXPECT_FLOAT_EQ(s().superspeedDuration, 2 * level3);
    EXPECT_TRUE(s().superspeedState);
    // Keeps the highest value the counter reaches, which proves that the light-speed really ran
    // for the doubled time and that more than the duration field was changed. The limit on the
    // stepping makes one that never ends fail instead of hang.
    float longest = 0;
    ASSERT_TRUE(game.run().StepUntil(
        [&] {
            longest = std::max(longest, s().superspeedDurationCounter);
            return !s().superspeedState;
        },
        120));
    EXPECT_FLOAT_EQ(longest, 2 * level3);
    EXPECT_FALSE(s().IsHeadstartOn());
    EXPECT_FLOAT_EQ(s().superspeedDuration, level3);
    // The next light-speed of the run, as a pickup starts it.
    s().SuperSpeedModeOn(true);
    // Without this reset the doubled peak of the headstart would stand and hide the normal one.
    longest = 0;
    ASSERT_TRUE(game.run().StepUntil(
        [&] {
            longest = std::max(longest, s().superspeedDurationCounter);
            return !s().superspeedState;
        },
        120));
    EXPECT_FLOAT_EQ(longest, level3);
}

TEST_F(Boosts, DoubleWapplesMakeATripleWappleSix) {
    Start(0, 1, 0);
    ASSERT_TRUE(game.Click(Part("DoubleWapples")));
    const int32_t before = s().wapplesEarned;
    s().AddWapple(3);
    // The difference is taken so that wapples earned earlier in the run do not matter: 3 times 2
    // is 6.
    EXPECT_EQ(s().wapplesEarned - before, 6);
}

TEST_F(Boosts, ThePanelIsOfferedForItsSecondsOfPlayPausesNotCounted) {
    Start(1, 1, 0);
    const float offer = bc().offerSeconds;
    // The run was half a second old when the panel was checked.
    game.StepSeconds(offer - 1.5);
    ASSERT_TRUE(game.Click(paths::Pause));
    game.StepSeconds(10);
    EXPECT_TRUE(game.Shown(kPanel));
    ASSERT_TRUE(game.Click(paths::Resume));
    game.StepSeconds(3.2);  // the resume countdown
    EXPECT_TRUE(game.Shown(kPanel));
    // More than the second that is left, so the offer runs out here.
    game.StepSeconds(1.5);
    EXPECT_FALSE(game.Shown(kPanel));
    EXPECT_EQ(s().headstartsCount, 1);  // nothing taken by an offer left alone
}

TEST_F(Boosts, ARestartedRunIsOfferedTheBoostsAgainWithBothButtonsUsable) {
    Start(2, 2, 0);
    ASSERT_TRUE(game.Click(Part("Headstart")));
    // Makes sure the button is off before the restart, or finding it usable afterwards would prove
    // nothing.
    ASSERT_FALSE(Usable("Headstart"));
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseRestart));
    ASSERT_TRUE(game.Click(paths::Yes));
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(kPanel));  // not over the countdown
    ASSERT_TRUE(game.run().StepUntil([&] { return game.Shown(kPanel); }, 6));
    EXPECT_TRUE(Usable("Headstart"));
    EXPECT_TRUE(Usable("DoubleWapples"));
    // The restart does not give back the headstart already used: 2 less 1 is 1.
    EXPECT_EQ(game.Label(Part("Headstart", "Amount/Count")), "1");
}

TEST_F(Boosts, TheDevelopersQGivesOneOfEachWithoutSaving) {
    Start(0, 0, 0);
    game.Press(Key::Q);
    EXPECT_EQ(s().headstartsCount, 1);
    EXPECT_EQ(s().doubleWapplesCount, 1);
    // There are no cupcakes, so this press can be paid only by the headstart the key has just
    // given.
    ASSERT_TRUE(game.Click(Part("Headstart")));
    EXPECT_EQ(s().headstartsCount, 0);
}

TEST_F(Boosts, TheQuestOfHeadstartsInStockCountsWhatTheRunLeaves) {
    game.CompleteTutorial();
    game.Settle();
    s().gameMultiplier = 3;
    s().sessionMultiplier = 3;
    // Cleared so that the progress read at the end comes from this run alone.
    s().progressQuest = {0, 0, 0};
    s().headstartsCount = 3;
    ASSERT_TRUE(game.StartRunOnClearCourse());
    ASSERT_TRUE(game.Click(Part("Headstart")));
    game.gm().PromptRevive();
    game.StepFrames(1);
    // Turns the revive down, which ends the run and brings up the quests. The frame stepped before
    // it lets the prompt appear first.
    game.Press(Key::Escape);
    game.StepFrames(1);
    ASSERT_TRUE(game.Shown(paths::Quests));
    // Three in stock less the one used leaves 2, written to the third quest's place.
    EXPECT_EQ(s().progressQuest[2], 2);
}

}  // namespace
