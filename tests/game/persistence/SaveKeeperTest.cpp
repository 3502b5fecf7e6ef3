// The save keeper on the real game screen: the record in memory is the truth while the disk is
// behind, the player is told when progress cannot be saved and why, the game keeps trying, and
// the saves of a frame reach the disk as one write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "game/flow/GameManager.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveKeeper.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveSystem.h"
#include "game/session/SessionManager.h"
#include "tests/game/persistence/SaveTestSupport.h"
#include "tests/harness/GameHarness.h"

namespace velmora {
namespace {

using test::GameHarness;

constexpr const char* kStrip = "Canvas/SaveFailure/Strip";
constexpr const char* kMessage = "Canvas/SaveFailure/Strip/Message";

class FailingDisk : public ::testing::Test {
  protected:
    FailingDisk() : disk(std::make_shared<FaultySaveFiles>(real)), game(Options()) {
        game.Settle();
        game.FlushSaves();
        game.StepFrames(1);
    }
    GameHarness::Options Options() {
        GameHarness::Options o;
        o.saveFiles = disk;
        return o;
    }
    SaveKeeper& keeper() { return *game.scene().Find<SaveKeeper>(true); }
    // The cupcakes in the file on disk, or -1 when it does not read.
    int32_t CupcakesOnDisk() {
        const SaveDecodeResult r = DecodeSave(test::ReadBytes(game.dataFolder() + "/player.sdat"));
        return r.save ? r.save->savedCupcake : -1;
    }
    // Saves what is kept and lets the writer's report reach the game.
    void Settled() {
        game.FlushSaves();
        game.StepFrames(2);
    }

    PosixSaveFiles real;
    std::shared_ptr<FaultySaveFiles> disk;
    GameHarness game;
};

TEST_F(FailingDisk, ProgressSurvivesTheTitleAndThePlayerIsToldUntilSavingWorksAgain) {
    ASSERT_EQ(game.ses().cupcake, 10);
    ASSERT_EQ(CupcakesOnDisk(), 10);
    EXPECT_FALSE(game.Shown(kStrip)) << "nothing to say while saves work";

    disk->failEveryNthWrite = 1;  // the disk is full
    game.ses().CupcakeAdjust(3);
    Settled();
    EXPECT_EQ(CupcakesOnDisk(), 10);
    ASSERT_TRUE(game.Shown(kStrip));
    EXPECT_NE(game.Label(kMessage).find("cannot be saved:\nthe disk is full"), std::string::npos)
        << game.Label(kMessage);
    EXPECT_NE(game.scene().Find<SaveSystem>(true)->lastSaveError.find("No space left"),
              std::string::npos);

    // The return to the title rebuilds the screen; the record in memory stays the truth.
    game.scene().Reload();
    game.StepFrames(1);
    game.Settle();
    EXPECT_EQ(game.ses().cupcake, 13);
    EXPECT_TRUE(game.Shown(kStrip)) << "the new screen says so as well";
    game.ses().CupcakeAdjust(2);
    Settled();
    EXPECT_EQ(CupcakesOnDisk(), 10);

    // Room on the disk again: the next try gets through without another change by the player.
    disk->failEveryNthWrite = 0;
    game.StepSeconds(keeper().retrySeconds + 0.5);
    Settled();
    EXPECT_EQ(CupcakesOnDisk(), 15);
    EXPECT_FALSE(game.Shown(kStrip));
    EXPECT_TRUE(game.scene().Find<SaveSystem>(true)->lastSaveError.empty());
}

TEST_F(FailingDisk, AReadOnlyFolderIsNamedAndPressesGoThroughTheStrip) {
    disk->readOnly = true;
    game.ses().WappleAdjust(5);
    Settled();
    ASSERT_TRUE(game.Shown(kStrip));
    EXPECT_NE(game.Label(kMessage).find("read-only"), std::string::npos) << game.Label(kMessage);
    // The strip covers the foot of the screen but never the game under it.
    game.CompleteTutorial();
    EXPECT_TRUE(game.StartRun());
}

TEST(SaveKeeper, AFirstLaunchWritesTheSaveOnce) {
    PosixSaveFiles real;
    auto counted = std::make_shared<FaultySaveFiles>(real);
    GameHarness::Options o;
    o.saveFiles = counted;
    GameHarness game(o);
    game.Settle();
    game.FlushSaves();
    game.StepFrames(1);
    // The gifts, the default wafer and the first autosave all fall in the first frame.
    EXPECT_EQ(game.scene().Find<SaveKeeper>(true)->savesWritten(), 1);
    EXPECT_EQ(game.ses().cupcake, 10);
}

TEST(SaveKeeper, ClosingTheGameWritesWhatWasKept) {
    test::TempFolder folder;
    {
        GameHarness game({.dataFolder = folder.str()});
        game.Settle();
        game.ses().CupcakeAdjust(7);  // no frame passes: still waiting when the game closes
    }
    const SaveDecodeResult r = DecodeSave(test::ReadBytes(folder.path() / "player.sdat"));
    ASSERT_TRUE(r.save);
    EXPECT_EQ(r.save->savedCupcake, 17);
}

// A game in a window may end without its screen being torn down: once it is told it ends, what
// was kept is on disk, with the screen still standing.
TEST(SaveKeeper, WhatWasKeptIsOnDiskOnceTheGameIsToldItEnds) {
    test::TempFolder folder;
    GameHarness game({.dataFolder = folder.str()});
    game.Settle();
    game.FlushSaves();
    game.ses().CupcakeAdjust(7);  // still gathering
    game.scene().SendApplicationQuit();
    const SaveDecodeResult r = DecodeSave(test::ReadBytes(folder.path() / "player.sdat"));
    ASSERT_TRUE(r.save);
    EXPECT_EQ(r.save->savedCupcake, 17);
}

TEST(SaveKeeper, APipeAtTheSavePathNeitherHoldsTheStartNorIsSavedInto) {
    test::TempFolder folder;
    const std::string path = (folder / "player.sdat").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    GameHarness game({.dataFolder = folder.str()});
    game.Settle();
    EXPECT_TRUE(game.Shown("Canvas/Title/SaveNotice")) << "the player is told it was set aside";
    EXPECT_EQ(game.ses().cupcake, 10) << "a new player's start";
    game.FlushSaves();
    const SaveDecodeResult r = DecodeSave(test::ReadBytes(path));
    ASSERT_TRUE(r.save) << "a save file in its place";
    EXPECT_EQ(r.save->savedCupcake, 10);
}

}  // namespace
}  // namespace velmora
