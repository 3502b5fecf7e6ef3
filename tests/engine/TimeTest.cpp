// Timers by name and step routines, on game and real time.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {
// Drives timers and coroutines through a headless runner that advances in fixed steps, then
// compares what their callbacks recorded with the times at which they were due. Timers belong to a
// component made in the runner's setup callback, and their calls count against the scene's clock,
// so a change of time scale moves them. The coroutines log into a list on their own component, and
// its order shows which waits have ended. Nothing timed advances until a test steps the runner, so
// calls made between steps share one instant.
struct Host : Component {};

// The setup callback fills in host while run is being constructed. Keep host declared before run:
// members initialise in declaration order, so the other way round its nullptr would overwrite the
// pointer.
struct Fixture {
    Host* host = nullptr;
    HeadlessRunner run;
    explicit Fixture(double step = 0.1)
        : run([this](Scene& s) { host = s.CreateObject("Host")->AddComponent<Host>(); }, {.stepSeconds = step}) {}
};
}  // namespace

// Calls fall due at 0.3, 0.8 and 1.3 s, and three more would fit into the 3 s stepped. A count of
// exactly three therefore shows that cancelling from inside the timer's own call ends the
// repetition.
TEST(Timers, RepeatingCallFiresAtFirstDelayThenEachPeriodAndCanCancelItself) {
    Fixture f;
    std::vector<double> fired;
    f.host->InvokeRepeating("Tick", 0.3f, 0.5f, [&] {
        fired.push_back(f.run.scene().clock().time);
        if (fired.size() == 3) f.host->CancelInvoke("Tick");
    });
    f.run.StepSeconds(3.0);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 0.3, 1e-6);
    EXPECT_NEAR(fired[1], 0.8, 1e-6);
    EXPECT_NEAR(fired[2], 1.3, 1e-6);
    EXPECT_FALSE(f.host->IsInvoking("Tick"));
}

TEST(Timers, NamedHandlersAnswerDelayedCallsAndCancelByName) {
    Fixture f;
    int centre = 0, other = 0;
    f.host->Handle("MoveToCenter", [&] { ++centre; });
    // No callable is passed here, so the call is answered by the handler registered under the same
    // name.
    f.host->Invoke("MoveToCenter", 0.2f);
    f.host->Invoke("Other", 0.2f, [&] { ++other; });
    EXPECT_TRUE(f.host->IsInvoking("MoveToCenter"));
    f.host->CancelInvoke("Other");
    f.run.StepSeconds(0.5);
    EXPECT_EQ(centre, 1);
    EXPECT_EQ(other, 0);
    f.host->InvokeRepeating("MoveToCenter", 0, 0.1f);
    // With no name given, every pending call of the component goes. The unchanged count also shows
    // that a zero delay does not run the call inside InvokeRepeating itself.
    f.host->CancelInvoke();
    f.run.StepSeconds(0.5);
    EXPECT_EQ(centre, 1);
}

TEST(Timers, ASoonerCallAddedBehindALaterOneFiresOnTime) {
    // Frames with nothing due look at no timer: a new call must still be seen at its time,
    // whether it comes in between frames or from another timer's call.
    Fixture f;
    std::vector<std::pair<std::string, double>> fired;
    auto note = [&](const char* what) { fired.push_back({what, f.run.scene().clock().time}); };
    f.host->Invoke("Late", 5, [&] { note("late"); });
    f.run.StepSeconds(0.5);
    f.host->Invoke("Soon", 0.3f, [&] {
        note("soon");
        // Added while another timer's call is running, so its 0.2 s counts from 0.8 and it is due
        // at 1.0.
        f.host->Invoke("Chained", 0.2f, [&] { note("chained"); });
    });
    f.run.StepSeconds(6);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "soon");
    EXPECT_NEAR(fired[0].second, 0.8, 1e-6);
    EXPECT_EQ(fired[1].first, "chained");
    EXPECT_NEAR(fired[1].second, 1.0, 1e-6);
    EXPECT_EQ(fired[2].first, "late");
    EXPECT_NEAR(fired[2].second, 5.0, 1e-6);
}

TEST(Timers, FollowTheTimeScaleAndCatchUpWithinAFrame) {
    Fixture f(0.1);
    int n = 0;
    // At double speed a 0.1 s step is 0.2 s of game time, so five calls are owed per frame and 25
    // after five frames. Firing once per frame at most would give only 5.
    f.host->InvokeRepeating("Score", 0.04f, 0.04f, [&] { ++n; });
    f.run.scene().clock().timeScale = 2;  // light-speed doubles game time
    f.run.StepFrames(5);                  // 1 s of game time
    EXPECT_EQ(n, 25);
    f.run.scene().clock().timeScale = 0;
    f.run.StepFrames(5);
    EXPECT_EQ(n, 25);
}

TEST(Timers, EndWithTheirComponent) {
    Fixture f;
    int n = 0;
    f.host->InvokeRepeating("X", 0, 0.1f, [&] { ++n; });
    f.run.scene().Destroy(f.host->gameObject());
    f.run.StepFrames(1);
    // The frame of the destruction may or may not still fire, so its count is taken as the
    // baseline and only later frames must add nothing.
    int atDestroy = n;
    f.run.StepFrames(3);
    EXPECT_EQ(n, atDestroy);
    EXPECT_EQ(f.run.scene().timers().count(), 0u);
}

namespace {
// The routines are member coroutines: while suspended they still refer to this component through
// `this`, so they must not be resumed once it is gone.
struct Fader : Component {
    std::vector<std::string> steps;
    Routine GameWait() {
        steps.push_back("start");
        co_await WaitForSeconds{0.5f};
        steps.push_back("game");
    }
    Routine RealWait() {
        co_await WaitForSecondsRealtime{0.5f};
        steps.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            steps.push_back("frame" + std::to_string(time().frameCount));
            co_await NextFrame{};
        }
    }
    bool ready = false;
    Routine Until() {
        co_await WaitUntil{[this] { return ready; }};
        steps.push_back("until");
    }
};
}  // namespace

// Each 0.1 s step is 0.05 s of game time. After five steps 0.5 s of real time has passed but only
// 0.25 s of game time, so the real wait ends first; the game wait needs ten steps.
TEST(Routines, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    Fader* fader = nullptr;
    HeadlessRunner run([&](Scene& s) { fader = s.CreateObject("F")->AddComponent<Fader>(); }, {.stepSeconds = 0.1});
    run.scene().clock().timeScale = 0.5f;
    fader->StartRoutine(fader->GameWait());
    fader->StartRoutine(fader->RealWait());
    EXPECT_EQ(fader->steps, std::vector<std::string>{"start"}) << "runs at once up to its first wait";
    run.StepFrames(5);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"start", "real"}));
    run.StepFrames(5);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"start", "real", "game"}));
}

TEST(Routines, NextFrameAndWaitUntil) {
    Fader* fader = nullptr;
    HeadlessRunner run([&](Scene& s) { fader = s.CreateObject("F")->AddComponent<Fader>(); });
    // One frame goes by first, so the routine, which runs at once up to its first wait, logs
    // frame1. The next two steps log frames 2 and 3, and the third ends the loop.
    run.StepFrames(1);
    fader->StartRoutine(fader->Frames());
    fader->StartRoutine(fader->Until());
    run.StepFrames(3);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
    fader->ready = true;
    run.StepFrames(1);
    EXPECT_EQ(fader->steps.back(), "until");
}

TEST(Routines, StopWhenStoppedDeactivatedOrDestroyed) {
    Fader* fader = nullptr;
    HeadlessRunner run([&](Scene& s) { fader = s.CreateObject("F")->AddComponent<Fader>(); });
    RoutineId id = fader->StartRoutine(fader->Until());
    fader->StopRoutine(id);
    fader->StartRoutine(fader->GameWait());
    // Switching the object off ends the routine for good: switching it on again does not resume
    // it, or "game" would be logged within the second that follows.
    fader->gameObject()->SetActive(false);
    fader->gameObject()->SetActive(true);
    // With the condition now true, the stopped Until routine would log its step if it were still
    // alive.
    fader->ready = true;
    run.StepSeconds(1.0);
    EXPECT_EQ(fader->steps, std::vector<std::string>{"start"});
    fader->StartRoutine(fader->RealWait());
    run.scene().Destroy(fader->gameObject());
    run.StepSeconds(1.0);
    EXPECT_EQ(run.scene().routines().count(), 0u);
}
