// The phases of a run and the moves between them, driven through the real buttons and keys of
// the game screen. A phase is never stored: it is read from GameManager's five flags and from
// what is on screen.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

enum class Over { No, Yes };

// A snapshot of the five flags. The constants below and FlagsOf fill it by position, and since all
// five are bool, a changed order would still compile but swap their meanings.
struct Flags {
    bool paused, cleared, reviving, over, restarting;
    bool operator==(const Flags&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{paused " << f.paused << ", cleared " << f.cleared << ", reviving " << f.reviving
              << ", over " << f.over << ", restarting " << f.restarting << "}";
}

constexpr Flags kTitle{true, false, false, false, false};  // also the opening
constexpr Flags kRunning{false, true, false, false, false};
constexpr Flags kPaused{true, true, false, false, false};  // also the resume countdown
constexpr Flags kRevive{true, true, true, false, false};
constexpr Flags kGameOver{true, true, false, true, false};
constexpr Flags kRestartFromPause{true, true, false, false, true};
// Here over is still set during the countdown, the one difference from kRestartFromPause.
constexpr Flags kRestartFromGameOver{true, true, false, true, true};

Flags FlagsOf(GameManager& gm) {
    return {gm.isGamePaused, gm.openingsCleared, gm.isReviving, gm.isGameOver, gm.isGameRestarting};
}

using Step = std::function<void(GameHarness&)>;

// Ways to bring a fresh screen to a phase.
void ToTitle(GameHarness& g) {
    // Without this, Play opens the tutorial instead of the opening.
    g.CompleteTutorial();
    g.Settle();
}
void ToOpening(GameHarness& g) {
    ToTitle(g);
    ASSERT_TRUE(g.Click(paths::Play));
    // Stops while the camera is still on its way; the table waits 3 s more for its arrival.
    g.StepSeconds(0.5);
}
void ToRunning(GameHarness& g) {
    ToTitle(g);
    ASSERT_TRUE(g.StartRun());
    g.StepFrames(2);
}
void ToPaused(GameHarness& g) {
    ToRunning(g);
    ASSERT_TRUE(g.Click(paths::Pause));
}
void ToResumeCountdown(GameHarness& g) {
    ToPaused(g);
    // The flags stay those of kPaused until the countdown ends, so only the widget on screen tells
    // the two phases apart.
    ASSERT_TRUE(g.Click(paths::Resume));
}
// The revive prompt as the last lost life opens it.
void ToRevivePrompt(GameHarness& g) {
    ToRunning(g);
    g.gm().PromptRevive();
}
// Declined, then past the quests window to the result window.
void ToGameOver(GameHarness& g) {
    ToRevivePrompt(g);
    g.Press(Key::Escape);
    g.StepFrames(1);
    ASSERT_TRUE(g.CloseQuests());
}
void ToRestartCountdown(GameHarness& g) {
    ToPaused(g);
    ASSERT_TRUE(g.Click(paths::PauseRestart));
    ASSERT_TRUE(g.Click(paths::Yes));
}

Step Click(const char* path) {
    return [path](GameHarness& g) { ASSERT_TRUE(g.Click(path)) << path; };
}
// Shares its name with the enum. A name before :: is looked up among types and namespaces only, so
// Key::Escape still finds the enum while Key(...) calls this function.
Step Key(Key k) {
    return [k](GameHarness& g) { g.Press(k); };
}
Step Seconds(double s) {
    return [s](GameHarness& g) { g.StepSeconds(s); };
}
// Joins two steps and can be nested for longer walks. A fatal failure in a ends only a, so b still
// runs; the test stops after the pair.
Step Then(Step a, Step b) {
    return [a, b](GameHarness& g) {
        a(g);
        b(g);
    };
}

// One row: from brings a fresh game to a phase, event is the move under test, and expect and shown
// must hold after it. Several phases share one set of flags, which is why shown is needed to tell
// them apart.
struct Transition {
    const char* name;
    Step from;
    Step event;
    Flags expect;
    const char* shown;  // a widget that must be on screen afterwards, or nullptr
    bool reloaded = false;
};

class PhaseTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(PhaseTransitions, FollowTheTable) {
    const Transition& t = GetParam();
    GameHarness game;
    t.from(game);
    // An ASSERT leaves only the function it stands in; going on would test the event from the
    // wrong phase.
    if (::testing::Test::HasFatalFailure()) return;
    // Read after from and before event, so only loads caused by the event count.
    const int loads = game.scene().loadCount();
    t.event(game);
    if (::testing::Test::HasFatalFailure()) return;
    if (t.reloaded) {
        // Back at the title: a fresh screen, started from its construction values.
        EXPECT_EQ(game.scene().loadCount(), loads + 1);
        game.StepFrames(2);
    }
    // The manager is asked for again here and not kept from before the event, because a reload
    // brings a fresh screen.
    EXPECT_EQ(FlagsOf(game.gm()), t.expect);
    if (t.shown) {
        EXPECT_TRUE(game.Shown(t.shown)) << t.shown;
    }
}

// Rows with 3.05 s wait out a countdown of 3 s with a little to spare.
// LatestOfRestartAndMainMenuCounts answers No to a restart and then Yes to the main menu: if the
// earlier question were still remembered, Yes would start a countdown instead of a reload.
const Transition kTransitions[] = {
    {"PlayStartsTheOpening", ToTitle, Click(paths::Play), kTitle, nullptr},
    {"OpeningEndsWhenTheCameraArrives", ToOpening, Seconds(3), kRunning, paths::ScorePanel},
    {"PauseButtonPauses", ToRunning, Click(paths::Pause), kPaused, paths::PauseWindow},
    {"BackKeyPausesARun", ToRunning, Key(Key::Escape), kPaused, paths::PauseWindow},
    {"ResumeStartsTheCountdown", ToPaused, Click(paths::Resume), kPaused, paths::Countdown},
    {"ResumeCountdownEndsInTheRun", ToResumeCountdown, Seconds(3.05), kRunning, paths::Pause},
    {"RestartThenYesCountsDown", ToPaused, Then(Click(paths::PauseRestart), Click(paths::Yes)),
     kRestartFromPause, paths::Countdown},
    {"MainMenuThenYesReloads", ToPaused, Then(Click(paths::PauseMainMenu), Click(paths::Yes)),
     kTitle, paths::Play, true},
    {"LatestOfRestartAndMainMenuCounts", ToPaused,
     Then(Then(Click(paths::PauseRestart), Click(paths::No)),
          Then(Click(paths::PauseMainMenu), Click(paths::Yes))),
     kTitle, paths::Play, true},
    {"NoReturnsToThePauseWindow", ToPaused, Then(Click(paths::PauseRestart), Click(paths::No)),
     kPaused, paths::PauseWindow},
    {"BackKeyDeclinesTheRevive", ToRevivePrompt, Key(Key::Escape), kGameOver, paths::Quests},
    {"ResultRestartCountsDown", ToGameOver, Click(paths::ResultRestart), kRestartFromGameOver,
     paths::Countdown},
    {"ResultMainMenuReloads", ToGameOver, Click(paths::ResultMainMenu), kTitle, paths::Play, true},
    {"BackKeyLeavesTheResult", ToGameOver, Key(Key::Escape), kTitle, paths::Play, true},
    {"RestartCountdownEndsInTheRun", ToRestartCountdown, Seconds(3.05), kRunning, paths::Pause},
    // The Back key does nothing in these phases.
    {"BackKeyIdleAtTheTitle", ToTitle, Key(Key::Escape), kTitle, paths::Play},
    {"BackKeyIdleInTheOpening", ToOpening, Key(Key::Escape), kTitle, nullptr},
    {"BackKeyIdleWhenPaused", ToPaused, Key(Key::Escape), kPaused, paths::PauseWindow},
    {"BackKeyIdleInTheResumeCountdown", ToResumeCountdown, Key(Key::Escape), kPaused,
     paths::Countdown},
};

// Each row becomes a test named after its name field. The framework needs these names to be unique
// and free of spaces and punctuation, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(Run, PhaseTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

// Play is refused before the tutorial and without chocos; the phase stays the title.
TEST(PlayRefusal, TutorialFirstThenNoChocoWindow) {
    GameHarness game;
    game.Settle();
    ASSERT_TRUE(game.Click(paths::Play));
    EXPECT_TRUE(game.Shown(paths::Tutorial));
    EXPECT_EQ(game.ses().choco, 10);
    EXPECT_EQ(game.ses().offlineGameplayAmount, 0);

    // Emptied before Skip is clicked, since Skip plays at once and would start the opening with
    // chocos left.
    game.ses().choco = 0;
    ASSERT_TRUE(game.Click(paths::TutorialSkip));  // completes the tutorial and plays again
    EXPECT_TRUE(game.ses().isTutorialCompleted);
    EXPECT_FALSE(game.Shown(paths::Tutorial));
    EXPECT_TRUE(game.Shown(paths::NoChoco));
    EXPECT_EQ(FlagsOf(game.gm()), kTitle);
    EXPECT_EQ(game.ses().offlineGameplayAmount, 0);

    game.Press(Key::Escape);  // the Back key closes the no-choco window
    EXPECT_FALSE(game.Shown(paths::NoChoco));
}

TEST(PlayRefusal, PauseRestartNeedsAChoco) {
    GameHarness game;
    ToPaused(game);
    // Emptied only now, because Play is refused at 0 and the run has to start first.
    game.ses().choco = 0;
    ASSERT_TRUE(game.Click(paths::PauseRestart));
    EXPECT_TRUE(game.Shown(paths::NoChoco));
    EXPECT_TRUE(game.Shown(paths::PauseWindow));
    EXPECT_FALSE(game.Shown(paths::Confirmation));
    EXPECT_EQ(FlagsOf(game.gm()), kPaused);
}

TEST(PlayRefusal, ResultRestartNeedsAChocoAndChangesNothing) {
    GameHarness game;
    ToGameOver(game);
    game.ses().choco = 0;
    // A run has already been started on the way here, so the count is compared with its present
    // value and not with 0.
    const int32_t offline = game.ses().offlineGameplayAmount;
    ASSERT_TRUE(game.Click(paths::ResultRestart));
    EXPECT_TRUE(game.Shown(paths::NoChoco));
    EXPECT_TRUE(game.Shown(paths::Result));
    // The restarting flag must still be false: the refusal comes before any restart begins.
    EXPECT_EQ(FlagsOf(game.gm()), kGameOver);
    EXPECT_EQ(game.ses().offlineGameplayAmount, offline);
}

}  // namespace
