// The second between the last lost life and the revive prompt. The prompt is a delayed call a
// second after the crash; a pause, a restart or a return to the title in that second must not
// open it under the pause window or a countdown, nor leave it to open in a new run, and no
// button may take a cupcake for a revive that does not happen.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr int32_t kCupcakes = 5;

struct Walk {
    GameHarness& g;
    GameManager& gm() { return g.gm(); }

    // The last life is lost: the wafer's collider asks for the prompt a second later.
    void Crash() { gm().Invoke(timers::PromptRevive, 1.0f); }
    void Wait(double s) { g.StepSeconds(s); }
    void Click(const char* path) { ASSERT_TRUE(g.Click(path)) << path; }
    void Back() {
        g.Press(Key::Escape);
        g.StepFrames(1);
    }
    void CountdownEnds() {
        ASSERT_TRUE(g.run().StepUntil([&] { return !g.Shown(paths::Countdown); }, 5));
    }
    void ExpectNoPrompt() {
        EXPECT_FALSE(g.Shown(paths::Revive));
        EXPECT_FALSE(gm().isReviving);
        EXPECT_EQ(g.ses().cupcake, kCupcakes);
    }
    // The prompt is up over the paused run, with nothing else on screen, and paying revives.
    void ExpectPromptThenRevive() {
        ASSERT_TRUE(g.Shown(paths::Revive));
        EXPECT_TRUE(gm().isGamePaused);
        EXPECT_FALSE(g.Shown(paths::Countdown));
        EXPECT_FALSE(g.Shown(paths::PauseWindow));
        Click(paths::ReviveCupcake);
        EXPECT_EQ(g.ses().cupcake, kCupcakes - 1);
        EXPECT_FALSE(g.Shown(paths::Revive));
        // The button under the countdown takes nothing more.
        gm().CupcakeRevival();
        EXPECT_EQ(g.ses().cupcake, kCupcakes - 1);
        CountdownEnds();
        EXPECT_FALSE(gm().isGamePaused);
        EXPECT_FALSE(gm().isReviving);
        EXPECT_FALSE(g.Shown(paths::PauseWindow));
        Wait(6);  // the prompt's timer would have run out by now
        EXPECT_FALSE(gm().isGameOver);
        EXPECT_FALSE(gm().isGamePaused);
    }
};

TEST(PendingRevivePrompt, APauseHoldsItARestartOrTheTitleCancelsIt) {
    struct Case {
        const char* name;
        std::function<void(Walk&)> walk;
    };
    const Case cases[] = {
        {"no pause: a second after the crash",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.9);
             w.ExpectNoPrompt();
             w.Wait(0.2);
             w.ExpectPromptThenRevive();
         }},
        {"pause then resume: after the resume countdown",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.5);
             w.Click(paths::Pause);
             w.Wait(2);
             w.ExpectNoPrompt();
             w.Click(paths::Resume);
             w.Wait(2.5);
             w.ExpectNoPrompt();  // not under the countdown
             w.CountdownEnds();
             w.ExpectPromptThenRevive();
         }},
        {"the Back key pauses, and stays paused: not over the pause window",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.3);
             w.Back();
             ASSERT_TRUE(w.g.Shown(paths::PauseWindow));
             w.Wait(8);
             w.ExpectNoPrompt();
             EXPECT_TRUE(w.g.Shown(paths::PauseWindow));
             w.Click(paths::Resume);
             w.CountdownEnds();
             w.ExpectPromptThenRevive();
         }},
        {"pause, restart, yes: the new run has no prompt",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.5);
             w.Click(paths::Pause);
             w.Click(paths::PauseRestart);
             w.Click(paths::Yes);
             w.CountdownEnds();
             EXPECT_FALSE(w.gm().isGamePaused);
             w.Wait(3);
             w.ExpectNoPrompt();
             EXPECT_FALSE(w.gm().isGamePaused);
         }},
        {"pause, restart, no, resume: the prompt still comes",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.5);
             w.Click(paths::Pause);
             w.Click(paths::PauseRestart);
             w.Click(paths::No);
             w.Click(paths::Resume);
             w.CountdownEnds();
             w.ExpectPromptThenRevive();
         }},
        {"pause, main menu, yes: back at the title with no prompt",
         [](Walk& w) {
             w.Crash();
             w.Wait(0.5);
             w.Click(paths::Pause);
             w.Click(paths::PauseMainMenu);
             w.Click(paths::Yes);
             w.Wait(2);
             EXPECT_TRUE(w.g.Shown(paths::Title));
             EXPECT_FALSE(w.gm().openingsCleared);
             w.ExpectNoPrompt();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        ASSERT_TRUE(g.StartRunOnClearCourse());
        g.ses().cupcake = kCupcakes;
        g.ses().SavePlayer();  // so a return to the title finds the same purse
        Walk w{g};
        c.walk(w);
    }
}

}  // namespace
