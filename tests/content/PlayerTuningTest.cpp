// The wafer's and the pickups' tuning values come from assets/tuning.toml; a bad one stops the
// start with the file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/Tuning.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {
namespace {

// Reads the shipped tuning file a second time as plain text to compare it with what LoadTuning
// returns, then puts one bad value at a time into a temporary copy and compares the whole error
// message. The shipped file is only read. Both tests search for `key = value` with single spaces,
// so a change of layout there breaks them even if the values stay the same.
const std::string kTuning = std::string(VELMORA_SOURCE_DIR) + "/assets/tuning.toml";

// A file that cannot be opened gives an empty string, which shows up when the search for a key
// finds nothing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PlayerTuning, TheGameFileSetsEveryValue) {
    Tuning t;
    std::string error;
    ASSERT_TRUE(LoadTuning(kTuning, t, error)) << error;
    const std::string text = ReadAll(kTuning);
    // Each value of the file is the one loaded (the defaults differ for some, so read them back).
    auto value = [&](const char* key) {
        std::smatch m;
        // The line break in front keeps "interval" from matching inside "hitInterval", and the " =
        // " behind it keeps out "intervalDuration". Only digits and dots are captured, so a
        // negative value would not match.
        std::regex line(std::string("\\n") + key + " = ([0-9.]+)");
        EXPECT_TRUE(std::regex_search(text, m, line)) << key;
        return std::stof(m[1]);
    };
    EXPECT_FLOAT_EQ(t.player.interval, value("interval"));
    EXPECT_FLOAT_EQ(t.player.hitInterval, value("hitInterval"));
    EXPECT_FLOAT_EQ(t.player.intendedIntensity, value("intendedIntensity"));
    EXPECT_FLOAT_EQ(t.player.requiredDistancePowerup, value("requiredDistancePowerup"));
    EXPECT_FLOAT_EQ(t.player.magnetPos, value("magnetPos"));
}

TEST(PlayerTuning, BadValuesNameTheFileAndLine) {
    const std::string text = ReadAll(kTuning);
    struct Case {
        const char* from;
        const char* to;
        const char* says;
    };
    const Case cases[] = {
        {"intendedIntensity = 2.2", "intendedIntensity = 0.9",
         "'intendedIntensity' must lie between 1.01 and 5, found 0.9"},
        {"magnetPos = 0.05", "magnetPos = 1.5", "'magnetPos' must lie between 0 and 1, found 1.5"},
        {"intervalDuration = 0.01", "intervalDuration = 0",
         "'intervalDuration' must lie between 0.001 and 1, found 0"},
        {"transparency = 0.6", "transparency = 1.2",
         "'transparency' must lie between 0.01 and 1, found 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        std::string changed = text;
        changed.replace(at, std::string(c.from).size(), c.to);
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        TempFolder folder;
        const std::string path = folder.str() + "/tuning.toml";
        std::ofstream(path) << changed;
        Tuning t;
        std::string error;
        EXPECT_FALSE(LoadTuning(path, t, error));
        EXPECT_EQ(error, path + ":" + std::to_string(line) + ": " + c.says);
    }
}

}  // namespace
}  // namespace velmora::test
