// The screenshot key: numbered pictures whose count survives a restart, in the desktop's
// pictures folder as its user-dirs file names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "game/meta/PicturesFolder.h"
#include "game/meta/ScreenshotTaker.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;
namespace fs = std::filesystem;

namespace {

// Runs the screenshot key and the pictures-folder lookup against real files in temporary folders.
// The helper fetches the taker from the harness scene, and the tests point its folder at a
// temporary one before taking a picture. The running number lives in the session as
// screenshotsTaken, so it is saved with the player's data and goes on after a restart. The lookup
// is tested apart from the game, with a config folder and a home path passed in.
ScreenshotTaker& Taker(GameHarness& g) {
    return *g.scene().Find<ScreenshotTaker>(true);
}

TEST(Screenshots, ThreePressesWriteThreeNumberedPicturesAndTheCountSurvivesARestart) {
    // The key works in every build, with the developer's aids or without.
    for (const bool aids : {true, false}) {
        SCOPED_TRACE(aids ? "developer build" : "player's build");
        TempFolder pictures;
        GameHarness::Options o;
        o.developerAids = aids;
        GameHarness game(o);
        game.Settle();
        game.run().backend().writeCaptures = true;
        Taker(game).folder = pictures.str();
        for (int i = 0; i < 3; ++i) {
            game.Press(Key::B);
            // A frame has to pass between presses, so that each one is handled as a press of its
            // own.
            game.StepFrames(1);
        }
        for (const char* name : {"Velmora0.png", "Velmora1.png", "Velmora2.png"})
            EXPECT_TRUE(fs::is_regular_file(fs::path(pictures.path()) / name)) << name;
        // Numbering starts at 0, so three pictures end at number 2 while the counter stands at 3,
        // the next number to try.
        EXPECT_FALSE(fs::exists(fs::path(pictures.path()) / "Velmora3.png"));
        EXPECT_EQ(game.ses().screenshotsTaken, 3);

        // The count must be on disk before a second game opens the same data folder, or it would
        // start from older data.
        game.FlushSaves();
        GameHarness::Options again;
        again.dataFolder = game.dataFolder();
        GameHarness reloaded(again);
        reloaded.Settle();
        EXPECT_EQ(reloaded.ses().screenshotsTaken, 3);
    }
}

TEST(Screenshots, APictureAlreadyThereIsNeverWrittenOver) {
    // The second folder holds the target of the link, so a picture written through it would show
    // up there.
    TempFolder pictures;
    TempFolder elsewhere;
    std::ofstream(fs::path(pictures.path()) / "Velmora0.png") << "an earlier picture";
    // A link to nothing yet is a name taken too: nothing is written through it.
    fs::create_symlink(elsewhere / "planted.png", fs::path(pictures.path()) / "Velmora1.png");
    GameHarness game;
    game.Settle();
    game.run().backend().writeCaptures = true;
    Taker(game).folder = pictures.str();
    const std::string path = Taker(game).TakeScreenshot();
    EXPECT_EQ(fs::path(path).filename(), "Velmora2.png");
    // The counter moves past taken names too: 0 is a file, 1 is a link, 2 gets written, and the
    // next number is 3 after a single picture.
    EXPECT_EQ(game.ses().screenshotsTaken, 3);
    EXPECT_FALSE(fs::exists(elsewhere / "planted.png"));
    std::ifstream earlier(fs::path(pictures.path()) / "Velmora0.png");
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "an earlier picture");
}

TEST(PicturesFolder, ReadsTheDesktopsUserDirsFile) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file at all
        std::optional<std::string> folder;
    } cases[] = {
        {"under the home folder",
         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ana/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/data/shots\"\n", "/data/shots"},
        {"comments and spaces",
         "# XDG_PICTURES_DIR=\"$HOME/no\"\n  XDG_PICTURES_DIR = \"$HOME/Pics\"  \n",
         "/home/ana/Pics"},
        {"the home folder itself: switched off", "XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
        {"a relative path", "XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"no pictures line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"no file", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder config;
        if (c.file) std::ofstream(fs::path(config.path()) / "user-dirs.dirs") << c.file;
        // An empty result covers a missing file, a missing entry, a relative path and an entry
        // naming the home folder itself.
        EXPECT_EQ(PicturesFolderFrom(config.str(), "/home/ana"), c.folder);
    }
}

}  // namespace
