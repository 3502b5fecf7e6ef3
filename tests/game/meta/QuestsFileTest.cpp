// The quests file: every level's three targets and texts, and the message that stops the start
// when the file is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/Tuning.h"
#include "content/windows/QuestBookFile.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Loads the shipped quests.toml and tuning.toml, and broken variants of them, to show that the
// loaders accept good data and reject bad data with a useful message. The first test walks the
// shipped quest levels and compares each target with its text. The other two go through tables of
// faults: each case builds a text, writes it into a fresh temporary folder, loads it and looks for
// the expected words in the error. The upgrade cases start from the shipped tuning file and change
// one list, so a rejection comes from that change alone.
TEST(QuestsFile, EveryLevelHasThreeQuestsWhoseTextsNameTheirTargets) {
    QuestBook book;
    std::string error;
    ASSERT_TRUE(LoadQuestBook(GameHarness::DefaultAssetFolder() + "/quests.toml", book, error))
        << error;
    EXPECT_GT(book.sliderSpeed, 0);
    for (int32_t level = 1; level <= QuestBook::kLevelsWithQuests; ++level)
        for (const QuestSlot& q : book.Level(level)) {
            // The level and the quest's text are added to a failure, since the checks below would
            // otherwise print bare numbers from somewhere in the loop.
            SCOPED_TRACE("level " + std::to_string(level) + ": " + q.description);
            EXPECT_GT(q.target, 0);
            // A quest with a count says the count it asks for; one that is done or not is 1.
            if (q.target > 1) {
                EXPECT_NE(q.description.find(std::to_string(q.target)), std::string::npos);
            }
        }
}

TEST(QuestsFile, ABadFileNamesItsLine) {
    const std::string threeSlots =
        "slots = [ { target = 1, text = \"a\" }, { target = 2, text = \"b\" }, { target = 3, text "
        "= \"c\" } ]\n";
    auto levels = [&](int from, int to) {
        std::string s;
        for (int n = from; n <= to; ++n)
            s += "[[level]]\nnumber = " + std::to_string(n) + "\n" + threeSlots;
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"a level missing", "sliderSpeed = 3.0\n" + levels(1, 28), "level 29 has no quests"},
        {"a level twice", "sliderSpeed = 3.0\n" + levels(1, 29) + levels(3, 3),
         ":89: level 3 is given twice"},
        {"a target of 0",
         "sliderSpeed = 3.0\n[[level]]\nnumber = 1\nslots = [\n { target = 1, text = \"a\" },\n { "
         "target = 0, text = \"b\" },\n"
         " { target = 1, text = \"c\" } ]\n",
         ":6: 'target' must be a whole number above 0"},
        {"two slots",
         "sliderSpeed = 3.0\n[[level]]\nnumber = 1\nslots = [ { target = 1, text = \"a\" }, { "
         "target = 1, text = \"b\" } ]\n",
         ":2: level 1 must have 3 slots"},
        {"no fill speed", levels(1, 29), "'sliderSpeed' must be a number above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = (folder / "quests.toml").string();
        std::ofstream(path) << c.text;
        QuestBook book;
        std::string error;
        EXPECT_FALSE(LoadQuestBook(path, book, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // A search that may only match at position 0 makes this a "starts with" check: the message
        // has to open with the file's path.
        EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    }
}

TEST(UpgradeTablesFile, AWrongTableStopsTheStartWithItsLine) {
    std::ifstream in(GameHarness::DefaultAssetFolder() + "/tuning.toml");
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"four prices", "shieldCosts = [250, 500, 1000, 1750, 2750]",
         "shieldCosts = [250, 500, 1000, 1750]", "'shieldCosts' must be a list of 5 whole numbers"},
        {"a free step", "magnetCosts = [250, 500, 1000, 1750, 2750]",
         "magnetCosts = [250, 0, 1000, 1750, 2750]", "'magnetCosts' must be prices above 0"},
        {"a fraction", "doubleIncrease = [25, 20, 33, 50]", "doubleIncrease = [25, 20.5, 33, 50]",
         "'doubleIncrease' must be a list of 4 whole numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        const auto at = text.find(c.from);
        // The lists to replace are quoted literally from the shipped file. If someone retunes a
        // price there, the search fails here and the case needs the new text; going on without a
        // match would make replace throw.
        ASSERT_NE(at, std::string::npos);
        // Swaps one list in place and leaves the rest of the text as shipped.
        text.replace(at, std::string(c.from).size(), c.to);
        TempFolder folder;
        const std::string path = (folder / "tuning.toml").string();
        std::ofstream(path) << text;
        Tuning t;
        std::string error;
        EXPECT_FALSE(LoadTuning(path, t, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
