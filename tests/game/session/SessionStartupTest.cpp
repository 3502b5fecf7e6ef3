// SessionManager when the screen starts: the first-run gifts, the level, the labels, the
// autosave and the saved record.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/persistence/Save.h"
#include "game/persistence/SaveStore.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Reads the file itself, so a running game must have flushed its saves first. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value; value_or then lets the
// test go on with an empty save.
Save ReadSave(const std::string& folder) {
    SaveStore store(folder);
    auto r = store.Load();
    EXPECT_TRUE(r.save.has_value());
    return r.save.value_or(Save{});
}

// A failed ASSERT leaves only this helper and not the calling test, which then runs on without the
// file.
void WriteSave(const std::string& folder, const Save& save) {
    SaveStore store(folder);
    ASSERT_TRUE(store.Write(save).ok);
}

TEST(SessionStartUp, ANewPlayerGetsTheGiftsOnce) {
    TempFolder folder;
    {
        // Created before the game, so it also catches what start-up logs. The enclosing block ends
        // both before the second start-up, which can then share nothing with the first but the
        // folder.
        LogCapture log;
        GameHarness::Options o;
        o.dataFolder = folder.str();
        GameHarness game(o);
        game.StepFrames(1);
        SessionManager& s = game.ses();
        EXPECT_TRUE(log.Contains("NOT FOUND"));
        EXPECT_EQ(log.Count("Initial Obtained"), 1);
        EXPECT_EQ(s.cupcake, 10);
        EXPECT_EQ(s.totalWapples, 1000);
        EXPECT_TRUE(s.isFirstTimeOpened);
        EXPECT_EQ(s.gameMultiplier, 1);
        EXPECT_EQ(s.sessionMultiplier, 1);
        EXPECT_EQ(game.gameService().Unlocked(),
                  std::vector<std::string>{"achievement_reached_level_1"});
        game.FlushSaves();
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "player.sdat"));
        Save saved = ReadSave(folder.str());
        EXPECT_EQ(saved.savedCupcake, 10);
        EXPECT_EQ(saved.savedWapples, 1000);
        EXPECT_TRUE(saved.savedIsFirstTimeOpened);
    }
    // A second start-up with the file gives nothing more.
    LogCapture log;
    GameHarness::Options o;
    o.dataFolder = folder.str();
    GameHarness game(o);
    game.StepFrames(1);
    EXPECT_EQ(log.Count("Initial Obtained"), 0);
    EXPECT_EQ(game.ses().cupcake, 10);
    EXPECT_EQ(game.ses().totalWapples, 1000);
    // A start-up at a saved level 1 sends no achievement, unlike the first one, which had just
    // raised the level from 0.
    EXPECT_TRUE(game.gameService().Unlocked().empty());
}

// The saved first-opened flag holds the gifts back, so 4321 and 7 appear unchanged. The corrected
// level is also written back, and the file reads 1 after the flush.
TEST(SessionStartUp, ASavedLevelZeroStartsAtOneAndLabelsShowTheRecord) {
    TempFolder folder;
    Save save;
    save.savedIsFirstTimeOpened = true;
    save.savedMultiplier = 0;
    save.savedWapples = 4321;
    save.savedCupcake = 7;
    save.savedChoco = 3;
    save.savedMusicVolume = 0.0f;
    save.savedSfxVolume = 0.01f;
    WriteSave(folder.str(), save);

    GameHarness::Options o;
    o.dataFolder = folder.str();
    GameHarness game(o);
    game.StepFrames(1);
    SessionManager& s = game.ses();
    EXPECT_EQ(s.gameMultiplier, 1);
    EXPECT_EQ(s.backgroundMusicVolume, 1.0f);
    EXPECT_EQ(s.sfxVolume, 0.01f);
    EXPECT_EQ(game.Label(paths::Wapples), "4321");
    EXPECT_EQ(game.Label(paths::Cupcakes), "7");
    EXPECT_EQ(game.Label("Canvas/ScorePanel/Multiplier"), "1");
    EXPECT_EQ(game.Label(paths::Score), "0");
    game.FlushSaves();
    EXPECT_EQ(ReadSave(folder.str()).savedMultiplier, 1);
}

// A saved level of 12 sends twelve achievements in rising order, so level n stands at index n - 1.
TEST(SessionStartUp, LevelAchievementsAreSentAgainUpToTheLevel) {
    TempFolder folder;
    Save save;
    save.savedIsFirstTimeOpened = true;
    save.savedMultiplier = 12;
    WriteSave(folder.str(), save);
    GameHarness::Options o;
    o.dataFolder = folder.str();
    GameHarness game(o);
    game.StepFrames(1);
    const auto sent = game.gameService().Unlocked();
    ASSERT_EQ(sent.size(), 12u);
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(sent[static_cast<size_t>(level - 1)],
                  "achievement_reached_level_" + std::to_string(level));
    EXPECT_EQ(game.ses().sessionMultiplier, 12);
}

TEST(SessionStartUp, AutosaveEveryThirtySecondsUntilTheFirstRestart) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    SessionManager& s = game.ses();
    EXPECT_TRUE(s.IsInvoking("SavePlayer"));
    {
        LogCapture log;
        // One full period holds exactly one tick, wherever in the period the settled game happens
        // to stand.
        game.StepSeconds(30);
        EXPECT_EQ(log.Count("Data Saved"), 1);
    }
    ASSERT_TRUE(game.StartRun());
    game.ClearCourse();  // a crash would end the run, and the result is saved
    // The flag makes RestartGame treat this as a new run rather than a revival.
    game.gm().isGameRestarting = true;
    s.RestartGame();
    EXPECT_FALSE(s.IsInvoking("SavePlayer"));
    // A fresh capture begins after the restart, so a save made by the restart itself is not
    // counted.
    LogCapture log;
    // Longer than one period, so an autosave that was still running would have to show up.
    game.StepSeconds(31);
    EXPECT_EQ(log.Count("Data Saved"), 0);
}

// Which counters are cleared depends on the level. Level 10 shows three outcomes in one start-up:
// two counters reset for that level, one left alone and one reset regardless.
TEST(SessionStartUp, QuestCountersOfARunStartAtZero) {
    TempFolder folder;
    Save save;
    save.savedIsFirstTimeOpened = true;
    save.savedMultiplier = 10;
    save.savedHeadstartsUsed = 4;
    save.savedDoubleWapplesUsed = 2;
    save.savedPowerupsUsed = 9;
    save.savedPulledWapples = 6;
    WriteSave(folder.str(), save);
    GameHarness::Options o;
    o.dataFolder = folder.str();
    GameHarness game(o);
    game.StepFrames(1);
    SessionManager& s = game.ses();
    EXPECT_EQ(s.headstartsUsed, 0);  // reset at level 10
    EXPECT_EQ(s.doubleWapplesUsed, 0);
    EXPECT_EQ(s.powerupsUsed, 9);   // reset only at level 18
    EXPECT_EQ(s.pulledWapples, 0);  // every run
}

}  // namespace
