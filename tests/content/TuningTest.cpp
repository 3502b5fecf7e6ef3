// The tuning file: the shipped one loads, and a missing or bad one stops the start with a
// message naming the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "content/GameScreen.h"
#include "content/Tuning.h"
#include "content/TuningReader.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Tests the loading of the tuning file at several levels: MakeGameScreen without a file,
// LoadTuning on the shipped text and on altered copies, and the reader's own steps on small texts
// written here. Each bad copy differs from the shipped text in one line, so the message can be
// traced to that line. The copies are written to temporary folders. The edits look for literal
// text, so a value changed in the shipped file has to be changed here too.
std::string ShippedTuning() {
    std::ifstream in(GameHarness::DefaultAssetFolder() + "/tuning.toml");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shipped file with one line replaced (or removed, when `with` is empty).
std::string Edited(const std::string& line, const std::string& with) {
    std::string text = ShippedTuning();
    size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    size_t end = text.find('\n', at);
    // Replaces from the match up to the line break, a comment behind the value included, but keeps
    // the break itself. A removed line therefore stays as a blank one, and the lines after it keep
    // their numbers.
    text.replace(at, end - at, with);
    return text;
}

TEST(Tuning, TheShippedFileLoadsAndEveryValueIsExplained) {
    Tuning t;
    std::string error;
    ASSERT_TRUE(LoadTuning(GameHarness::DefaultAssetFolder() + "/tuning.toml", t, error)) << error;
    EXPECT_LT(t.scrollSpeed, 0);
    EXPECT_GT(t.wappleTransferSeconds, 0);
    EXPECT_GT(t.initialSuperspeedTimeScale, 1);

    // Every value sits in a group of lines that a comment opens (one comment may speak for
    // the values right under it).
    std::istringstream lines(ShippedTuning());
    std::string line;
    // Set by a comment, kept by the values under it and cleared by any other line. After "# a",
    // both "x = 1" and "y = 2" pass; a "z = 3" behind a blank line needs a comment of its own. The
    // # has to be in the first column, or the line clears the flag.
    bool commented = false;
    while (std::getline(lines, line)) {
        if (line.rfind("#", 0) == 0) {
            commented = true;
        } else if (std::regex_match(line, std::regex(R"(\s*\w+\s*=.*)"))) {
            EXPECT_TRUE(commented) << "no comment for: " << line;
        } else {
            commented = false;  // a blank line or a table header
        }
    }
}

TEST(Tuning, BadFilesAreNamedWithTheirLine) {
    // `expect` has to match all of the message behind the path, so dots in numbers are escaped.
    // Its `\d+` accepts any line number; the exact one is checked in the next test.
    struct Case {
        const char* name;
        std::string text;
        std::string expect;  // a pattern of the message after the file name
    };
    // The nan case matters because every ordered comparison with nan is false: a check for "below
    // the least or above the most" would let it through. The course rule case breaks a relation
    // between two values, not the range of one.
    const Case cases[] = {
        {"syntax", Edited("objectSpeed = 10.0", "objectSpeed = = 10"), R"(:\d+: .+)"},
        {"missing key", Edited("reviveTimer = 5.0", ""), R"(:\d+: \[flow\] has no 'reviveTimer')"},
        {"not a number", Edited("objectSpeed = 10.0", "objectSpeed = \"fast\""),
         R"(:\d+: 'objectSpeed' must be a number)"},
        {"out of range", Edited("scrollSpeed = -0.05", "scrollSpeed = 0.05"),
         R"(:\d+: 'scrollSpeed' must lie between -5 and -0\.001, found 0\.05)"},
        // A course speed without end would slow every frame down; one of a million as well.
        {"infinite", Edited("objectSpeed = 10.0", "objectSpeed = inf"),
         R"(:\d+: 'objectSpeed' must lie between 0\.5 and 60, found inf)"},
        {"not a number at all", Edited("objectSpeed = 10.0", "objectSpeed = nan"),
         R"(:\d+: 'objectSpeed' must lie between 0\.5 and 60, found nan)"},
        {"huge", Edited("objectSpeed = 10.0", "objectSpeed = 1e6"),
         R"(:\d+: 'objectSpeed' must lie between 0\.5 and 60, found 1e\+06)"},
        {"whole out of range", Edited("wappleTransferSeconds = 2", "wappleTransferSeconds = 0"),
         R"(:\d+: 'wappleTransferSeconds' must lie between 1 and 60, found 0)"},
        {"list item out of range",
         Edited("spawnerPosition = [9.98, -62.0, 0.0]", "spawnerPosition = [9.98, -1e9, 0.0]"),
         R"(:\d+: 'spawnerPosition' must lie between -1000 and 1000, found -1e\+09)"},
        {"course rule", Edited("rightEdge = 26.0", "rightEdge = -7.0"),
         R"(:\d+: 'rightEdge' must lie right of leftEdge)"},
        {"not whole", Edited("wappleTransferSeconds = 2", "wappleTransferSeconds = 2.5"),
         R"(:\d+: 'wappleTransferSeconds' must be a whole number)"},
        {"short list", Edited("startingOffsetMid = [0.0, 0.25]", "startingOffsetMid = [0.0]"),
         R"(:\d+: 'startingOffsetMid' must be a list of 2 numbers)"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.str() + "/tuning.toml";
        std::ofstream(path) << c.text;
        Tuning t;
        std::string error;
        EXPECT_FALSE(LoadTuning(path, t, error)) << c.name;
        // The path becomes part of a pattern, so its dots and square brackets are escaped first:
        // "/tuning.toml" turns into "/tuning\.toml". In the replacement, `$&` stands for the
        // character found.
        EXPECT_TRUE(std::regex_match(
            error,
            std::regex(std::regex_replace(path, std::regex(R"([.\[\]])"), R"(\$&)") + c.expect)))
            << c.name << ": " << error;
    }
}

TEST(Tuning, TheLineNamedIsTheLineOfTheValue) {
    TempFolder folder;
    const std::string path = folder.str() + "/tuning.toml";
    // `true` is valid TOML, so the file still parses and the refusal comes from the check of the
    // value, with the line where that value stands.
    std::string text = Edited("objectSpeed = 10.0", "objectSpeed = true");
    std::ofstream(path) << text;
    size_t line = 1 + static_cast<size_t>(std::count(
                          text.begin(), text.begin() + text.find("objectSpeed = true"), '\n'));
    Tuning t;
    std::string error;
    ASSERT_FALSE(LoadTuning(path, t, error));
    EXPECT_EQ(error, path + ":" + std::to_string(line) + ": 'objectSpeed' must be a number");
}

TEST(Tuning, AMissingFileStopsTheStartWithoutAScreen) {
    TempFolder folder;
    GameSetup setup;
    setup.assetFolder = folder.str();
    std::string error;
    ScreenBuilder builder = MakeGameScreen(setup, &error);
    // A refused start gives back a builder that tests false, with the reason in `error`.
    EXPECT_FALSE(builder);
    EXPECT_EQ(error, folder.str() + "/tuning.toml: the file is missing");
}

}  // namespace

TEST(Tuning, LinesOfOnlyAPlainCommentAreEmptiedAndEverythingElseIsLeftToTheReader) {
    struct Case {
        const char* name;
        std::string text;
        std::string read;  // what the reader is given
    };
    // A comment line loses its text but keeps its line break, so later lines keep their numbers.
    // Lines with a control character, a byte past ASCII or a Windows line break stay as they are.
    // A text with multi-line quotes is left alone entirely, even the "# out" after the closing
    // quotes, since a # inside such a string is content.
    const Case cases[] = {
        {"comment lines", "# a\nx = 1\n  \t# b\n\n", "\nx = 1\n\n\n"},
        {"a comment after a value", "x = 1 # one\n", "x = 1 # one\n"},
        {"no line break at the end", "x = 1\n# end", "x = 1\n"},
        {"a control character", "#\x01\nx = 1\n", "#\x01\nx = 1\n"},
        {"a byte past ASCII", "# caf\xc3\xa9\n", "# caf\xc3\xa9\n"},
        {"Windows line breaks", "# a\r\nx = 1\r\n", "# a\r\nx = 1\r\n"},
        {"a multi-line string", "s = \"\"\"\n# in\n\"\"\"\n# out\n",
         "s = \"\"\"\n# in\n\"\"\"\n# out\n"},
        {"a multi-line literal", "s = '''\n# in\n'''\n", "s = '''\n# in\n'''\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        BlankCommentLines(text);
        EXPECT_EQ(text, c.read) << c.name;
    }
    // What the reader refuses in a comment is still refused, on its line.
    TempFolder folder;
    const std::string path = folder.str() + "/tuning.toml";
    std::ofstream(path) << "# fine\nx = 1\n# bad \x7f\n";
    toml::table root;
    std::string error;
    EXPECT_FALSE(ParseTuningFile(path, root, error));
    EXPECT_EQ(error.rfind(path + ":3: ", 0), 0u) << error;
}
