// The title sky, the opening and the course on the real game screen: what the player sees from
// the first frame of the title to the first sets of a run, the debug controls, and a bad set
// file stopping the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/GameScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/course/SetMover.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {
namespace {

// Drives a full game screen through GameHarness with clicks, key presses and stepped game time,
// then reads the outcome from scene objects, animators, the recorded audio log and GameManager's
// fields. Each test builds its own screen, so no state passes from one to the next. Tests that
// look for sounds switch `record` on before the action that causes them. Those that start a run
// first complete the tutorial and let the title settle. The last test goes without the harness and
// gives MakeGameScreen a damaged copy of the asset folder.
const char* const kCloudTags[] = {"CloudMid", "CloudFront", "CloudBack"};

TEST(CourseScreen, TheTitleSkyRenewsItselfLayerByLayer) {
    GameHarness game;
    game.Settle();
    // Twelve samples 10 s apart cover two minutes, long enough for a layer that stops replacing
    // its clouds, or adds too many, to leave the range of 2 to 5.
    for (int sample = 0; sample < 12; ++sample) {
        game.StepSeconds(10);
        for (const char* tag : kCloudTags) {
            auto clouds = game.scene().FindAllWithTag(tag);
            SCOPED_TRACE(tag);
            ASSERT_GE(clouds.size(), 2u);
            ASSERT_LE(clouds.size(), 5u) << "one successor per leaving cloud, never a crowd";
            // One cloud with x strictly between 4 and 16 is enough, a band around the centre lane
            // at 9.98; the others may be outside it, on their way in or out.
            bool inView = std::any_of(clouds.begin(), clouds.end(), [](GameObject* c) {
                float x = c->transform()->position().x;
                return x > 4 && x < 16;
            });
            EXPECT_TRUE(inView) << "at " << 10 * (sample + 1) << " s";
        }
    }
}

TEST(CourseScreen, TheTitleBringsTheMenuIn) {
    GameHarness game;
    // Recording starts before the test's first step, so that the sounds of the menu's entrance are
    // in the log.
    game.scene().audio().record = true;
    game.StepSeconds(0.6);
    const auto& log = game.scene().audio().log;
    // Counts exact lines such as "Play title title", in which the same name stands twice; a line
    // with two different names is not counted.
    auto played = [&](const char* source) {
        return std::count(log.begin(), log.end(), std::string("Play ") + source + " " + source);
    };
    EXPECT_EQ(played("buttonClick"), 2) << "the title text scales up, and today's daily reward "
                                            "opens with the menu";
    EXPECT_EQ(played("title"), 1) << "the first wafer comes in";
    GameManager& gm = game.gm();
    for (Animator* bar : {gm.buttonAnim, gm.topBarAnim, gm.buttomButtonAnim}) {
        // The clip's name stays "Enter" after the clip has ended, so the name alone does not show
        // arrival; isPlaying has to be false as well.
        EXPECT_EQ(bar->currentClipName(), "Enter");
        EXPECT_FALSE(bar->isPlaying()) << "and it has arrived";
    }
    EXPECT_TRUE(game.Shown(paths::Play));
}

TEST(CourseScreen, TheBoyEatsATappedWaferAndTheMenuComesBack) {
    GameHarness game;
    game.Settle();
    game.scene().audio().record = true;
    GameManager& gm = game.gm();
    ASSERT_TRUE(game.Click(paths::WaferButton));
    EXPECT_EQ(gm.buttonAnim->currentClipName(), "Exit");
    // The first look comes 0.6 s after the tap, with the menu still out. The second comes at 1.8 s
    // in total, when "Enter" has to have replaced "Exit".
    game.StepSeconds(0.6);
    const auto& log = game.scene().audio().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "Play chewing chewing"), log.end());
    EXPECT_EQ(gm.buttonAnim->currentClipName(), "Exit");
    game.StepSeconds(1.2);
    EXPECT_EQ(gm.buttonAnim->currentClipName(), "Enter") << "his clip brings the buttons back";
    EXPECT_EQ(gm.boysAnim->currentClipName(), "Idle");
}

TEST(CourseScreen, TheOpeningThrowsTheWaferDownAndHandsOverOnTheCentreLane) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    game.scene().audio().record = true;
    // The capture begins before Play is clicked, so the count at the end covers the whole opening.
    LogCapture lines;
    GameManager& gm = game.gm();
    // Looked up before the click and kept as a plain pointer: the opening is expected to switch
    // the title wafer off, not destroy it, and it is asked for its state after the hand-over.
    GameObject* thrown = gm.newBoy->FindChild("TitleWafer");
    ASSERT_TRUE(game.Click(paths::Play));

    // The boy's throw: its events in the order of the opening, the hand-over before the camera
    // arrives.
    const AnimationClip* throwClip = gm.boysAnim->currentClip();
    ASSERT_NE(throwClip, nullptr);
    std::vector<std::string> order;
    float handOver = 0;
    // This reads the events stored in the clip, not the calls as they happen, so a reordered clip
    // fails here whatever the timing of the run. The time of "StartEndless" is kept for the check
    // against the first event below.
    for (const AnimationEvent& e : throwClip->events) {
        order.push_back(e.handler);
        if (e.handler == "StartEndless") handOver = e.time;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PlayThrowSound", "FollowCamStart", "LightRay",
                                               "PlayHeavenSound", "StopLight", "StartEndless"}));

    ASSERT_TRUE(
        game.run().StepUntil([&] { return game.run().Find("BoyParticles") != nullptr; }, 3));
    // A Ref and not a plain pointer, because the burst is destroyed while the test still holds it;
    // `!burst` turning true is how the end of the sparkles is noticed.
    Ref<GameObject> burst(game.run().Find("BoyParticles"));
    const double burstAt = game.scene().clock().time;

    ASSERT_TRUE(game.run().StepUntil([&] { return gm.openingsCleared; }, 4));
    EXPECT_EQ(gm.mainCamera->transform()->position(), GameManager::kRunStartPosition);
    EXPECT_TRUE(gm.IsGameStarting());
    EXPECT_FALSE(thrown->activeInHierarchy());
    ASSERT_TRUE(gm.wafer->activeInHierarchy());
    EXPECT_EQ(gm.wafer->transform()->position().x, 9.98f)
        << "exactly, or the controls never come alive";
    // Measured from the clip's first event, not from its start: with a first event at 0.5 s, the
    // hand-over would have to come before 3.5 s.
    EXPECT_LT(handOver, throwClip->events.front().time + 3);

    const auto& log = game.scene().audio().log;
    auto at = [&](const char* source) {
        // Gives the index of the first matching line, or the size of the log when there is none.
        return std::find(log.begin(), log.end(), std::string("Play ") + source + " " + source) -
               log.begin();
    };
    EXPECT_LT(at("waferThrow"), at("heavenly"));
    // A sound that never played has the log's size as its index, which would satisfy the
    // comparison above, so "heavenly" must also be shown to be in the log.
    EXPECT_LT(at("heavenly"), static_cast<long>(log.size()));

    game.StepFrames(2);
    auto* controls = gm.wafer->GetComponent<WaferBehaviour>();
    EXPECT_TRUE(controls->gameStart);

    // The sparkles are gone 2 s after they came.
    ASSERT_TRUE(game.run().StepUntil([&] { return !burst; }, 3));
    // At 90 frames a second one frame lasts about 0.011 s, so 0.03 leaves room for two frames of
    // rounding at either end together.
    EXPECT_NEAR(game.scene().clock().time - burstAt, 2, 0.03);
    EXPECT_EQ(lines.Count("Optimal Point Reached"), 1) << "the camera's arrival, noted once";
}

TEST(CourseScreen, TheCourseStartsWithTheRunAndARestartClearsIt) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    ASSERT_TRUE(game.StartRun());
    game.StepFrames(1);
    GameManager& gm = game.gm();
    EXPECT_TRUE(game.scene().FindAllWithTag("CloudMid").empty());
    auto sets = game.scene().FindAll<SetMover>();
    ASSERT_EQ(sets.size(), 1u) << "the first set comes at once";
    // A copy of the name, since the set itself is gone after the restart while the label is still
    // compared with it.
    const std::string first = sets[0]->gameObject()->name();
    EXPECT_EQ(first.rfind("Set", 0), 0u);
    EXPECT_EQ(gm.setText->text, first);

    // It rises at the course speed.
    const float y0 = sets[0]->transform()->position().y;
    game.StepSeconds(1);
    // The speed is read after the second has passed, and the course speeds up during a run, so the
    // tolerance has to cover the small gain within that second.
    EXPECT_NEAR(sets[0]->transform()->position().y - y0, gm.GetObjectSpeed(), 0.1f);
    EXPECT_TRUE(game.scene().FindAllWithTag("CloudFront").empty()) << "the clouds do not come back";

    // A restart goes through the pause window and its confirmation; each click is asserted because
    // the next one depends on the window it opens.
    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseRestart));
    ASSERT_TRUE(game.Click(paths::Yes));
    EXPECT_TRUE(game.scene().FindAll<SetMover>().empty());
    EXPECT_EQ(gm.setText->text, first) << "the label keeps the latest set's name";
}

TEST(CourseScreen, DebugInputsChangeThePaceOnlyForNumbers) {
    GameHarness game;
    game.Settle();
    GameManager& gm = game.gm();
    auto* spawner = game.scene().Find<SpawnerBehaviour>(true);
    const float speed = gm.objectSpeed, interval = spawner->intervalInSeconds;
    // `value` counts only when `taken` is true. Text is accepted or refused as a whole: "12x" is
    // not read as 12, and "nan" is refused although it can be parsed as a float, while spaces
    // around a number and a minus sign are allowed.
    struct Case {
        const char* typed;
        bool taken;
        float value;
    } cases[] = {
        {"fast", false, 0},    {"", false, 0},   {"12x", false, 0}, {"nan", false, 0},
        {"12.5", true, 12.5f}, {" 7 ", true, 7}, {"-3", true, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both values are put back before each case, so a refused entry is compared with the
        // starting pace and not with what an earlier case left, and the order of the cases does
        // not matter.
        gm.objectSpeed = speed;
        spawner->intervalInSeconds = interval;
        for (InputField* field : {gm.objectSpeedInput, gm.spawnerIntervalInput}) {
            field->Focus();
            field->text = c.typed;
            // The text was written straight into the field, without the keyboard; ending the edit
            // is the step that hands it over, as Return does in the typed example below.
            field->EndEdit();
        }
        EXPECT_EQ(gm.objectSpeed, c.taken ? c.value : speed);
        EXPECT_EQ(spawner->intervalInSeconds, c.taken ? c.value : interval);
    }
    // Through the screen: a tap on the field, the digits, Return.
    gm.spawnerIntervalInput->text.clear();
    // The loop leaves "-3" in the field, so it is emptied first and the typed digits make up the
    // whole entry.
    ASSERT_TRUE(game.Click("Canvas/Debug/SpawnerInterval"));
    game.run().backend().Type("2.5");
    game.Press(Key::Return);
    EXPECT_EQ(spawner->intervalInSeconds, 2.5f);
}

TEST(CourseScreen, ABadSetFileStopsTheStartWithItsFileAndLine) {
    TempFolder assets;
    namespace fs = std::filesystem;
    // Everything is copied, so the set file added next is the only fault the loader can meet.
    fs::copy(GameHarness::DefaultAssetFolder(), assets.path(), fs::copy_options::recursive);
    const fs::path bad = assets.path() / "sets" / "Set99.set";
    // The fourth line has four cells where the row above it has five, hence the ":4: " expected
    // below. The temporary stream closes at the end of the statement, so the file is fully written
    // before it is read.
    std::ofstream(bad) << "spacing = 2.6\nrows:\nC . . . C\nC . w C\n";
    GameSetup setup;
    setup.assetFolder = assets.str();
    std::string error;
    EXPECT_FALSE(MakeGameScreen(setup, &error));
    EXPECT_EQ(error.rfind(bad.string() + ":4: ", 0), 0u) << error;

    fs::remove_all(assets.path() / "sets");
    EXPECT_FALSE(MakeGameScreen(setup, &error));
    EXPECT_NE(error.find("sets"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::test
