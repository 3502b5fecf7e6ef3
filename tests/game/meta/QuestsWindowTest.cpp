// The quests window as a player meets it: after a run it evaluates the run, fills the bars,
// stamps completed quests and raises the level when all three are done; from the menu it only
// shows the saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestsController.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Drives the quests window through the real game loop, by key presses, clicks and stepped time.
// EndRun sets up the saved quest state, starts a run, plants its statistics and declines the
// revive, which brings up the window and starts the evaluation. The tests then read bars, labels,
// stamps and session values, mostly once the continue button appears, since that marks the end of
// the evaluation. Opening the window from the menu takes another road that skips the evaluation
// and shows its close button at once.
constexpr const char* kQuestsButton = "Canvas/BottomBar/Bar/QuestsButton";

std::string PanelPath(int32_t level) {
    return std::string(paths::Quests) + "/Panel/Levels/Level" + std::to_string(level);
}
// Slots count from 0 here and in the scene's object names, while levels count from 1.
std::string ProgressPath(int32_t level, int slot) {
    return PanelPath(level) + "/Quest" + std::to_string(slot) + "/Bar/Progress";
}

struct QuestsWindow : ::testing::Test {
    GameHarness game;
    SessionManager& s() { return game.ses(); }
    GameManager& gm() { return game.gm(); }
    QuestsController& qc() { return *game.scene().Find<QuestsController>(true); }
    GameObject* Object(const std::string& path) { return game.scene().FindByPath(path); }
    Slider* Bar(int32_t level, int slot) {
        return Object(PanelPath(level) + "/Quest" + std::to_string(slot) + "/Bar")
            ->GetComponent<Slider>();
    }
    // Looks through the animator's log of fired triggers, so a stamp is found even when its
    // animation is long over.
    bool Stamped(int32_t level, int slot) {
        auto* anim = Bar(level, slot)->GetComponent<Animator>();
        const auto& log = anim->triggerLog();
        return std::find(log.begin(), log.end(), "Completed") != log.end();
    }

    // A run at `level` with these quest slots, ended by declining the revive; `stats` sets what
    // the run counted just before it ends.
    void EndRun(int32_t level, std::vector<int32_t> progress, std::vector<bool> completed,
                const std::function<void(SessionManager&)>& stats) {
        // The tutorial is finished first so that the run that follows is an ordinary one. The
        // quest state is written before the run starts, the statistics only at its end.
        game.CompleteTutorial();
        game.Settle();
        s().gameMultiplier = level;
        s().sessionMultiplier = level;
        s().progressQuest = progress;
        s().isCompleted = completed;
        ASSERT_TRUE(game.StartRunOnClearCourse());
        gm().PromptRevive();
        game.StepFrames(1);
        // Set after the revive prompt is up and just before it is declined, so the frames played
        // until then can't change the numbers the evaluation reads.
        stats(s());
        game.Press(Key::Escape);
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(paths::Quests));
    }
    // The continue button appears when the evaluation is over, including a level-up if there is
    // one. The limit makes a window that hangs fail the test instead of blocking it.
    bool WaitForClose() {
        return game.run().StepUntil([&] { return game.Shown(paths::QuestsContinue); }, 20);
    }
};

TEST_F(QuestsWindow, TheLastOpenQuestRaisesTheLevelAfterTwoWaitsAndTheNextRunScoresMore) {
    // The run brings the first slot from 95 to 105 and the second from 4990 to 5010, enough to
    // complete both. The third was complete before, so all three are done and the level goes up.
    EndRun(1, {95, 4990, 3}, {false, false, true}, [](SessionManager& s) {
        s.wapplesEarned = 10;
        s.currentScore = 20;
        s.waferEaten = 3;
    });
    // The player watches: no way out while the run is evaluated.
    EXPECT_FALSE(game.Shown(paths::QuestsContinue));
    EXPECT_TRUE(game.Shown(PanelPath(1)));
    // Read before the level-up, so the check further down can ask for exactly one more.
    const int32_t multiplier = s().sessionMultiplier;

    ASSERT_TRUE(game.run().StepUntil([&] { return qc().isLevelingUp; }, 20));
    EXPECT_TRUE(Stamped(1, 0));
    EXPECT_TRUE(Stamped(1, 1));
    EXPECT_FALSE(Stamped(1, 2));  // completed on an earlier run
    EXPECT_TRUE(game.Shown(std::string(paths::Quests) + "/Panel/ParticleEffect"));
    // Slots, flags and run statistics are already cleared when the level-up begins, before the
    // level itself changes. Leftover statistics could otherwise count again towards the next
    // level.
    EXPECT_EQ(s().progressQuest, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(s().isCompleted, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s().waferEaten, 0);

    // The checks at 1.9 and 2.1 seconds enclose the wait: the level is still 1 at the first and 2
    // at the second.
    game.StepSeconds(1.9);
    EXPECT_EQ(s().gameMultiplier, 1);
    EXPECT_FALSE(game.Shown(paths::QuestsContinue));
    game.StepSeconds(0.2);
    EXPECT_EQ(s().gameMultiplier, 2);
    EXPECT_EQ(s().sessionMultiplier, multiplier + 1);
    EXPECT_FALSE(game.Shown(PanelPath(1)));
    EXPECT_TRUE(game.Shown(PanelPath(2)));
    EXPECT_FALSE(qc().isLevelingUp);
    EXPECT_EQ(game.Label(ProgressPath(2, 0)), "0/5");
    EXPECT_TRUE(game.Shown(paths::QuestsContinue));

    // The next level's panel appeared without evaluating the run once more.
    game.StepSeconds(3);
    EXPECT_EQ(s().progressQuest, (std::vector<int32_t>{0, 0, 0}));

    ASSERT_TRUE(game.Click(paths::QuestsContinue));
    EXPECT_TRUE(game.Shown(paths::Result));
    ASSERT_TRUE(game.Click(paths::ResultRestart));
    ASSERT_TRUE(game.run().StepUntil([&] { return !gm().isGameRestarting; }, 6));
    const int32_t before = s().currentScore;
    game.StepSeconds(0.04);
    EXPECT_EQ(s().currentScore - before, 2);  // two points a step at level 2
}

TEST_F(QuestsWindow, ReopenedFromTheMenuAfterALevelUpItShowsTheNewLevelEmpty) {
    // Magnet at level 2 meets the upgrade quest, and one wapple takes the third slot from 399 to
    // 400. With the first quest done before, that completes level 5.
    EndRun(5, {10000, 0, 399}, {true, false, false}, [](SessionManager& s) {
        s.magnetLevel = 2;
        s.wapplesEarned = 1;
    });
    ASSERT_TRUE(WaitForClose());
    ASSERT_EQ(s().gameMultiplier, 6);
    ASSERT_TRUE(game.Click(paths::QuestsContinue));
    ASSERT_TRUE(game.Click(paths::ResultMainMenu));
    game.StepFrames(2);
    game.Settle();
    ASSERT_TRUE(game.Click(kQuestsButton));
    game.StepFrames(1);
    EXPECT_TRUE(game.Shown(PanelPath(6)));
    // An empty quest shows a bar at 0.2 and not 0, because the bar's value is progress / target +
    // 0.2.
    for (int slot = 0; slot < 3; ++slot) EXPECT_FLOAT_EQ(Bar(6, slot)->value(), 0.2f);
    EXPECT_EQ(game.Label(ProgressPath(6, 2)), "0/60");
}

TEST_F(QuestsWindow, ARunShortOfTheTargetsFillsTheBarsToItsProgressAndShowsTheClose) {
    EndRun(3, {10, 100, 0}, {false, false, false}, [](SessionManager& s) {
        // 25 wapples take the first slot from 10 to 25, not to 35, while the 50 points are added
        // to the 100 already there.
        s.wapplesEarned = 25;
        s.currentScore = 50;
        s.headstartsCount = 1;
    });
    game.StepSeconds(1.2);
    // Filling: the first bar is on its way, the label counts along.
    EXPECT_GT(Bar(3, 0)->value(), 10.0f / 40 + 0.2f);
    ASSERT_TRUE(WaitForClose());
    EXPECT_EQ(game.Label(ProgressPath(3, 0)), "25/40");
    EXPECT_EQ(game.Label(ProgressPath(3, 1)), "150/15000");
    EXPECT_EQ(game.Label(ProgressPath(3, 2)), "1/2");
    // 25 / 40 + 0.2 = 0.825. The third bar below ends at 1 / 2 + 0.2 = 0.7.
    EXPECT_NEAR(Bar(3, 0)->value(), 25.0f / 40 + 0.2f, 1e-5);
    EXPECT_NEAR(Bar(3, 2)->value(), 0.7f, 1e-5);
    EXPECT_EQ(s().gameMultiplier, 3);
    EXPECT_EQ(s().isCompleted, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Stamped(3, 0));
}

TEST_F(QuestsWindow, ASlotPastItsTargetShowsExactlyTheTargetAndItsStamp) {
    // 5000 spent is far above the target of 800, so the saved slot is cut to 800 as well as the
    // label. The other two quests stay open, which keeps the level at 4.
    EndRun(4, {0, 0, 0}, {false, false, false}, [](SessionManager& s) { s.wappleSpent = 5000; });
    ASSERT_TRUE(WaitForClose());
    EXPECT_EQ(s().progressQuest[1], 800);
    EXPECT_EQ(game.Label(ProgressPath(4, 1)), "800/800");
    EXPECT_TRUE(s().isCompleted[1]);
    EXPECT_TRUE(Stamped(4, 1));
    EXPECT_TRUE(game.Shown(PanelPath(4) + "/Quest1/Bar/Completed"));
    EXPECT_EQ(s().gameMultiplier, 4);
}

TEST_F(QuestsWindow, TheBackKeyWaitsForTheEvaluationThenClosesIntoTheResult) {
    EndRun(2, {0, 0, 0}, {false, false, false}, [](SessionManager& s) { s.currentScore = 10; });
    // Pressed while the evaluation is still going on: the window stays, and the key isn't
    // remembered for later either, since the test has to press it again.
    game.Press(Key::Escape);
    game.StepFrames(2);
    EXPECT_TRUE(game.Shown(paths::Quests));
    EXPECT_FALSE(game.Shown(paths::Result));
    ASSERT_TRUE(WaitForClose());
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(paths::Quests));
    EXPECT_TRUE(game.Shown(paths::Result));
}

TEST_F(QuestsWindow, FromTheMenuItShowsTheSavedProgressWithoutEvaluating) {
    game.Settle();
    s().gameMultiplier = 2;
    s().progressQuest = {2, 100, 1};
    s().powerupsUsed = 4;  // a run would set the first slot to this
    ASSERT_TRUE(game.Click(kQuestsButton));
    game.StepFrames(1);
    EXPECT_TRUE(game.Shown(paths::QuestsContinue));
    // Long enough for a wrongly started evaluation to show. It would lift the first slot from 2 to
    // 4.
    game.StepSeconds(4);
    EXPECT_EQ(game.Label(ProgressPath(2, 0)), "2/5");
    EXPECT_EQ(game.Label(ProgressPath(2, 1)), "100/4000");
    EXPECT_EQ(s().progressQuest, (std::vector<int32_t>{2, 100, 1}));
    game.Press(Key::Escape);
    game.StepFrames(1);
    EXPECT_FALSE(game.Shown(paths::Quests));
    // The result belongs to a finished run, so closing the window here leads back without it.
    EXPECT_FALSE(game.Shown(paths::Result));
}

TEST_F(QuestsWindow, AtTheTopLevelTheMenuShowsTheLastPanelWithItsClose) {
    game.Settle();
    // Level 30 has no quests of its own but does have a panel, so the window must open without
    // looking for targets.
    s().gameMultiplier = 30;
    ASSERT_TRUE(game.Click(kQuestsButton));
    game.StepFrames(1);
    EXPECT_TRUE(game.Shown(PanelPath(30)));
    EXPECT_TRUE(game.Shown(paths::QuestsContinue));
}

TEST_F(QuestsWindow, QuestArraysOfAnotherLengthAreReadAsThreeSlots) {
    // One progress value and four flags, as an odd save might hold. Both lists are brought to
    // three entries, and the third slot, which was not there at all, still takes the 2 games
    // played.
    EndRun(2, {1}, {false, false, false, false}, [](SessionManager& s) { s.gameplayCount = 2; });
    ASSERT_TRUE(WaitForClose());
    EXPECT_EQ(s().progressQuest.size(), 3u);
    EXPECT_EQ(s().isCompleted.size(), 3u);
    EXPECT_EQ(game.Label(ProgressPath(2, 2)), "2/5");
}

}  // namespace
