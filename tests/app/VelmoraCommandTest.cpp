// The velmora program itself, as a player or support runs it: a bad data file stops the start
// with one message naming the file, the line and the key, and exit status 1; the save tool
// refuses what the game would refuse; nothing waits on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/persistence/Save.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveReader.h"
#include "tests/app/ProgramRun.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// A copy of the game's data files to spoil.
struct AssetCopy {
    // The spoiled data files and the player's data live in separate folders, both removed with
    // this object, so neither the source tree nor another case is touched.
    TempFolder folder;
    TempFolder data;
    AssetCopy() {
        fs::copy(std::string(VELMORA_SOURCE_DIR) + "/assets", folder.path(),
                 fs::copy_options::recursive);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Changes the first occurrence alone. If the text is not there, the assertion records a
    // failure and returns from this method, not from the calling test, which then starts the game
    // with the file unchanged.
    void Replace(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = ReadText(Path(name));
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
    }
    // Replaces the whole file, or makes it if it is not there. Binary mode keeps the bytes exactly
    // as given, which the case with all 256 byte values needs.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
    }
    // Two frames are enough, since a bad file must stop the start. If one were accepted, the frame
    // limit would end the program and the status check would fail, rather than the test hanging.
    ProgramResult Start() const {
        return RunVelmora(
            {"--headless", "--frames", "2", "--assets", folder.str(), "--data-dir", data.str()});
    }
};

// Checks that a run ended by refusing its input and not by crashing. The wanted text is matched as
// a part of standard error, so callers can leave out what comes before or after it.
void ExpectCleanRefusal(const ProgramResult& r, const std::string& says) {
    EXPECT_EQ(r.status, 1) << r.err;
    // A program built with sanitizers can also end with status 1 when it hits an error, so the
    // status alone does not prove a refusal. These two texts are what such reports contain.
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(says), std::string::npos) << "wanted: " << says << "\n got: " << r.err;
    // Said once, and only in characters a terminal shows as they are.
    EXPECT_EQ(r.err.find(says), r.err.rfind(says)) << r.err;
    // Newline is the one control character allowed; a tab or an escape fails. Where char is
    // signed, bytes from 0x80 up are negative and fail the lower bound; where it is unsigned, they
    // fail the upper one.
    for (char c : r.err)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f))
            << "raw byte " << int(c) << " in " << r.err;
}

TEST(VelmoraStart, BadDataFilesStopTheStartWithFileLineAndKey) {
    std::string manyRows = "spacing = 2.6\nrows:\n";
    for (int i = 0; i < 2000; ++i) manyRows += "C....\n";
    std::string binary;
    // Starts with bytes 0 and 1, which the message must show as the written-out escapes \x00\x01,
    // since raw bytes would fail the check in ExpectCleanRefusal.
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    struct Case {
        const char* name;
        std::function<void(AssetCopy&)> spoil;
        std::string says;  // after the folder of the copy
    } cases[] = {
        {"an endless course speed",
         [](AssetCopy& a) { a.Replace("tuning.toml", "objectSpeed = 10.0", "objectSpeed = inf"); },
         "/tuning.toml:20: 'objectSpeed' must lie between 0.5 and 60, found inf"},
        {"a course speed of a million",
         [](AssetCopy& a) { a.Replace("tuning.toml", "objectSpeed = 10.0", "objectSpeed = 1e6"); },
         "/tuning.toml:20: 'objectSpeed' must lie between 0.5 and 60, found 1e+06"},
        {"a missing key", [](AssetCopy& a) { a.Replace("tuning.toml", "objectSpeed = 10.0", ""); },
         "/tuning.toml:4: [flow] has no 'objectSpeed'"},
        {"two thousand rows", [manyRows](AssetCopy& a) { a.Write("sets/Set01.set", manyRows); },
         "/sets/Set01.set:103: a set has at most 100 rows"},
        {"a very long line",
         [](AssetCopy& a) {
             a.Write("sets/Set01.set",
                     "spacing = 2.6\nrows:\n" + std::string(5000, ' ') + "C....\n");
         },
         "/sets/Set01.set:3: the line is 5005 characters long, at most 200"},
        {"a huge file", [](AssetCopy& a) { a.Write("sets/Set01.set", std::string(1 << 20, '#')); },
         "/sets/Set01.set:0: the file is 1048576 bytes, a set file at most 16384"},
        {"a binary file", [binary](AssetCopy& a) { a.Write("sets/Set01.set", binary); },
         "/sets/Set01.set:1: expected \"name = value\" or \"rows:\", found \"\\x00\\x01"},
        {"no way through",
         [](AssetCopy& a) {
             a.Write("sets/Set01.set", "spacing = 2.6\nrows:\nC . . . .\n. . . . .\nC C C C C\n");
         },
         "/sets/Set01.set:5: no way through at the top speed"},
        {"a looping link",
         [](AssetCopy& a) { fs::create_symlink(a.Path("sets/Loop.set"), a.Path("sets/Loop.set")); },
         "/sets/Loop.set:0: cannot be read: Too many levels of symbolic links"},
        {"a pipe", [](AssetCopy& a) { ::mkfifo(a.Path("sets/Pipe.set").c_str(), 0644); },
         "/sets/Pipe.set:0: is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the message can come from this case's fault alone.
        AssetCopy assets;
        c.spoil(assets);
        ExpectCleanRefusal(assets.Start(), assets.folder.str() + c.says);
    }
}

TEST(VelmoraStart, AnAdNetworkSettingTheGameCannotPlayStopsTheStartNamingIt) {
    // Each from text must stand in services.toml exactly as written here, or Replace fails the
    // test. The bounds differ: a delay may be 0 and is tried with -1, while a length starts at 1
    // and is tried with 0.
    struct Case {
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"primary_answer = \"complete\"", "primary_answer = \"sometimes\"",
         "services.toml: ads.primary_answer must be \"complete\", \"skip\", \"fail-to-load\", "
         "\"fail-to-show\" or \"no-answer\""},
        {"fallback_delay_seconds = \"1\"", "fallback_delay_seconds = \"-1\"",
         "services.toml: ads.fallback_delay_seconds must be a number of seconds, 0 to 600"},
        {"length_seconds = \"10\"", "length_seconds = \"0\"",
         "services.toml: ads.length_seconds must be a number of seconds, 1 to 600"},
        {"video_test_mode = \"true\"", "video_test_mode = \"yes\"",
         "services.toml: ads.video_test_mode must be \"true\" or \"false\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        AssetCopy assets;
        assets.Replace("services.toml", c.from, c.to);
        ExpectCleanRefusal(assets.Start(), c.says);
    }
}

TEST(VelmoraStart, ADataFolderThatIsAFileIsRefusedWithItsReason) {
    AssetCopy assets;
    const std::string file = assets.data.str() + "/file";
    std::ofstream(file) << "x";
    // Run directly because Start() passes the data folder itself, and here the path has to be a
    // plain file.
    const ProgramResult r = RunVelmora(
        {"--headless", "--frames", "2", "--assets", assets.folder.str(), "--data-dir", file});
    ExpectCleanRefusal(r, "cannot use the data folder " + file + ": is a file, not a folder");
}

// A game played in a window ends as soon as what it keeps is on disk: the first launch's save,
// still gathering when its only frame was shown, is written (and reads back) before the program
// ends, the game service's records are there, and the program ends with status 0 and nothing on
// standard error; so for a later launch, which finds them there.
TEST(VelmoraWindow, TheSaveStillGatheringAtTheLastFrameIsOnDiskWhenTheProgramEnds) {
    for (long frames : {1, 40}) {  // one frame: the save is still gathering; 40: written during
        SCOPED_TRACE(frames);
        TempFolder data;
        const fs::path save = data / "player.sdat";
        // Both launches share one data folder, so the second starts from the save and the records
        // that the first left behind.
        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(launch);
            // env sets the two variables for this program alone. SDL's dummy drivers need no
            // screen or sound device, so the game can take its windowed path, without --headless,
            // on a machine that has neither.
            const ProgramResult r = RunProgram(
                "/usr/bin/env", {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", VELMORA_PROGRAM,
                                 "--frames", std::to_string(frames), "--data-dir", data.str()});
            // Has to come before the check for status 0: a build without the desktop backend ends
            // with 3, and the test is then skipped, not failed.
            if (r.status == 3) GTEST_SKIP() << "built without the desktop backend: " << r.err;
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            ASSERT_TRUE(fs::exists(save));
            const SaveDecodeResult decoded = DecodeSave(ReadBytes(save));
            EXPECT_TRUE(decoded.save) << decoded.error;
            const std::vector<uint8_t> records = ReadBytes(data / "gameservice.db");
            // An SQLite database file begins with these 15 characters and a zero byte, which is
            // left out of the comparison.
            EXPECT_EQ(std::string(records.begin(), records.end()).substr(0, 15), "SQLite format 3");
        }
    }
}

class SaveTool : public ::testing::Test {
  protected:
    std::string File() const { return (folder / "player.sdat").string(); }
    // Hands the save over as JSON text, so a test can offer values that the game itself would not
    // hold and see what the tool says to them.
    ProgramResult Write(const Save& s, const std::string& path) {
        return RunVelmora({"save", "write", path}, SaveToJson(s));
    }
    TempFolder folder;
};

TEST_F(SaveTool, RefusesWhatTheGameWouldRefuseOrCouldNeverHold) {
    struct Case {
        const char* name;
        std::function<void(Save&)> change;
        const char* says;
    } cases[] = {
        {"a huge array", [](Save& s) { s.savedProgressQuest = std::vector<int32_t>(300'000, 7); },
         "the game reads save files of at most 1048576"},
        {"a huge version",
         [](Save& s) { s.savedLastRecordedVersion = std::string(1'100'000, '1'); },
         "the game reads save files of at most 1048576"},
        {"negative wapples", [](Save& s) { s.savedWapples = -5; },
         "savedWapples is -5; the game holds 0 to 2147483647"},
        {"an upgrade past the top", [](Save& s) { s.savedMagnetLevel = 6; },
         "savedMagnetLevel is 6; the game holds 0 to 5"},
        {"a loud volume", [](Save& s) { s.savedMusicVolume = 3; },
         "savedMusicVolume is 3; the game holds 0 to 1"},
        {"chocos past the bar", [](Save& s) { s.savedChoco = INT32_MAX; },
         "savedChoco is 2147483647; the game holds 0 to 10"},
        {"chocos below empty", [](Save& s) { s.savedChoco = INT32_MIN; },
         "savedChoco is -2147483648; the game holds 0 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same good save and changes one field, so the refusal can be
        // put down to that field. The unchanged save is written at the end, which shows that the
        // base itself is accepted.
        Save s = SampleSave(100);
        c.change(s);
        const ProgramResult r = Write(s, File());
        ExpectCleanRefusal(r, c.says);
        // The cases share one path, so this also shows that no earlier case left a file there. A
        // refusal must come before anything is written.
        EXPECT_FALSE(fs::exists(File()));
    }
    // Within the limits it writes, and the game's reader takes it back.
    const ProgramResult ok = Write(SampleSave(100), File());
    EXPECT_EQ(ok.status, 0) << ok.err;
    const ProgramResult shown = RunVelmora({"save", "show", File()});
    EXPECT_EQ(shown.status, 0) << shown.err;
    // The text must match exactly: the save goes from JSON to the file and back to JSON without
    // losing or changing a field that the JSON shows.
    EXPECT_EQ(shown.out, SaveToJson(SampleSave(100)));
}

TEST_F(SaveTool, AFolderIsNeverWrittenOverAndAPipeIsNotWaitedOn) {
    const std::string sub = (folder / "saves").string();
    fs::create_directory(sub);
    // A file inside the folder shows whether the folder was replaced. The .bak check below covers
    // the other way to lose it, being moved aside as a backup would be.
    std::ofstream(sub + "/keep") << "x";
    ExpectCleanRefusal(Write(SampleSave(1), sub), sub + " is a folder");
    EXPECT_TRUE(fs::exists(sub + "/keep"));
    EXPECT_FALSE(fs::exists(sub + ".bak"));

    const std::string pipe = (folder / "pipe.sdat").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe to read normally waits until someone opens it to write, and here nobody does.
    // The tool must see what kind of file it has before it opens it that way, or this call would
    // not return.
    ExpectCleanRefusal(RunVelmora({"save", "show", pipe}), pipe + " is a pipe, not a save file");
    ExpectCleanRefusal(RunVelmora({"save", "show", sub}), sub + " is a folder, not a save file");
}

}  // namespace
}  // namespace velmora::test
