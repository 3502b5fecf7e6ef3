// Reading the course set files: the grid, the settings, and every way a file can be wrong, each
// named with its file and line so the start-up message points at the fault.
#include <gtest/gtest.h>

#include <fstream>

#include "game/course/CourseSetFile.h"
#include "tests/harness/TempFolder.h"

namespace velmora {
namespace {

using C = CourseCell;

// Cells may stand with or without spaces between them, and a carriage return at a line's end is
// ignored: rows 5 to 7 of this text are written three different ways and each still gives five
// cells.
TEST(CourseSetFile, ReadsSettingsAndRowsTopRowFirst) {
    const char* text =
        "# a comment\n"
        "\n"
        "spacing = 2.5\n"
        "rows:\n"
        "C K D S W\n"
        "w.c.p\n"
        "  . . S . .  \r\n";
    CourseSetResult r = CourseSetFile::Parse(text, "sets/Set07.set");
    ASSERT_TRUE(r.ok) << r.error.Describe();
    // The set's name is the file name without its folder and extension, so Parse needs a path even
    // though the text is handed to it directly.
    EXPECT_EQ(r.set.name, "Set07");
    EXPECT_FLOAT_EQ(r.set.rowSpacing, 2.5f);
    EXPECT_FALSE(r.set.gates);
    ASSERT_EQ(r.set.rows.size(), 3u);
    EXPECT_EQ(r.set.rows[0], (CourseRow{C::Chip, C::Cookie, C::Donut, C::Stick, C::Watermelon}));
    EXPECT_EQ(r.set.rows[1],
              (CourseRow{C::WappleSpawn, C::Empty, C::CupcakeSpawn, C::Empty, C::PowerupSpawn}));
    EXPECT_EQ(r.set.rows[2], (CourseRow{C::Empty, C::Empty, C::Stick, C::Empty, C::Empty}));
    EXPECT_EQ(r.set.rowLines, (std::vector<int32_t>{5, 6, 7}));
}

TEST(CourseSetFile, TagsAndLooksOfTheCells) {
    // Each kind of cell has one line here, so a new kind needs its own. Obstacles have a tag and a
    // look, spawn points have a tag but no look, an empty cell has neither, and no cell is both
    // obstacle and spawn point.
    struct Case {
        CourseCell cell;
        const char* tag;
        const char* look;
        bool obstacle, spawn;
    } cases[] = {
        {C::Empty, "", "", false, false},
        {C::Chip, "O_Chip", "chip", true, false},
        {C::Cookie, "O_Cookie", "cookie", true, false},
        {C::Donut, "O_Donut", "donut", true, false},
        {C::Stick, "O_Stick", "stick", true, false},
        {C::Watermelon, "O_Watermelon", "watermelon", true, false},
        {C::WappleSpawn, "WappleSpawnPoint", "", false, true},
        {C::CupcakeSpawn, "CupcakeSpawnPoint", "", false, true},
        {C::PowerupSpawn, "PowerupSpawnPoint", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_STREQ(CellTag(c.cell), c.tag);
        EXPECT_STREQ(CellLook(c.cell), c.look);
        EXPECT_EQ(IsObstacle(c.cell), c.obstacle);
        EXPECT_EQ(IsSpawnPoint(c.cell), c.spawn);
    }
}

TEST(CourseSetFile, TheGateSetIsFourRowsOfSticks) {
    CourseSetResult r = CourseSetFile::Parse(
        "spacing = 9\ngates = yes\nrows:\nSSSSS\nSSSSS\nSSSSS\nSSSSS\n", "Set39.set");
    ASSERT_TRUE(r.ok) << r.error.Describe();
    EXPECT_TRUE(r.set.gates);
    EXPECT_EQ(r.set.rows.size(), 4u);
    // With nothing but sticks the gates begin at index 0. In the second text the two pickup rows
    // push them to index 2, and the set then counts six rows: the lead-in rows stay in the list
    // and only the gate rows number four.
    EXPECT_EQ(r.set.FirstGateRow(), 0u);

    // Rows of pickups may lead in to the sticks.
    r = CourseSetFile::Parse(
        "spacing = 9\ngates = yes\nrows:\nw.w.w\n..c..\nSSSSS\nSSSSS\nSSSSS\nSSSSS\n", "Set39.set");
    ASSERT_TRUE(r.ok) << r.error.Describe();
    EXPECT_EQ(r.set.rows.size(), 6u);
    EXPECT_EQ(r.set.FirstGateRow(), 2u);
}

// Each malformed file names the line at fault and says what is wrong with it.
TEST(CourseSetFile, MalformedFilesNameTheirLine) {
    struct Case {
        const char* what;
        const char* text;
        int32_t line;
        // Only a fragment of the message, looked up with find, so the wording around it may change
        // without breaking the case.
        const char* message;
    } cases[] = {
        {"short row", "spacing = 2\nrows:\nC . .\n", 3, "needs 5 cells"},
        {"long row", "spacing = 2\nrows:\nC....\nC.....\n", 4, "found 6"},
        {"unknown cell", "spacing = 2\nrows:\nC . x . .\n", 3, "unknown cell 'x'"},
        {"no spacing", "# none\nrows:\nC....\n", 2, "spacing"},
        {"spacing not a number", "spacing = wide\nrows:\nC....\n", 1, "positive number"},
        {"spacing zero", "spacing = 0\nrows:\nC....\n", 1, "positive number"},
        {"spacing trailing text", "spacing = 2.5m\nrows:\nC....\n", 1, "positive number"},
        {"unknown setting", "spacing = 2\nspeed = 3\nrows:\nC....\n", 2,
         "unknown setting \"speed\""},
        {"not a setting", "spacing = 2\nC....\n", 2, "expected"},
        {"no rows line", "spacing = 2\n", 1, "no \"rows:\""},
        {"no rows", "spacing = 2\nrows:\n\n", 2, "no rows"},
        {"gates word", "spacing = 2\ngates = maybe\nrows:\nSSSSS\n", 2, "yes or no"},
        {"gate rows", "spacing = 2\ngates = yes\nrows:\nSSSSS\nSSSSS\nSSSSS\n", 3, "4 rows"},
        {"gate cell", "spacing = 2\ngates = yes\nrows:\nSSSSS\nSSSSS\nSS.SS\nSSSSS\n", 6, "stick"},
        {"obstacle before the gates",
         "spacing = 2\ngates = yes\nrows:\n..C..\nSSSSS\nSSSSS\nSSSSS\nSSSSS\n", 3, "found 5"},
        {"trailing spawn row", "spacing = 2\nrows:\nC....\n..w..\n", 4,
         "last row must hold an obstacle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseSetResult r = CourseSetFile::Parse(c.text, "sets/Bad.set");
        // An ASSERT leaves the whole test function, so a file that parses by mistake ends the run
        // here and the later cases are not tried. The checks below read the error, which has a
        // meaning only after a failure.
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.error.file, "sets/Bad.set");
        EXPECT_EQ(r.error.line, c.line) << r.error.Describe();
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.Describe();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means "begins with". For the short row the description must begin "sets/Bad.set:3: ".
        EXPECT_EQ(r.error.Describe().rfind("sets/Bad.set:" + std::to_string(c.line) + ": ", 0), 0u);
    }
}

void Write(const std::filesystem::path& p, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next call reads the folder.
    std::ofstream(p) << text;
}

TEST(CourseSetFile, AFolderReadsInNameOrderAndStopsAtTheFirstBadFile) {
    test::TempFolder dir;
    // B is written before A, so the order checked below has to come from the names and not from
    // the order of creation.
    Write(dir.path() / "B.set", "spacing = 2\nrows:\n..C..\n");
    Write(dir.path() / "A.set", "spacing = 3\nrows:\nC....\n");
    // This text would not parse as a set. The good result below therefore shows that files without
    // the .set extension are passed over.
    Write(dir.path() / "notes.txt", "not a set");
    CourseSetListResult good = CourseSetFile::ReadFolder(dir.str());
    ASSERT_TRUE(good.ok) << good.error.Describe();
    ASSERT_EQ(good.sets.size(), 2u);
    EXPECT_EQ(good.sets[0].name, "A");
    EXPECT_EQ(good.sets[1].name, "B");

    Write(dir.path() / "C.set", "spacing = 2\nrows:\n\n..C.\n");
    CourseSetListResult bad = CourseSetFile::ReadFolder(dir.str());
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.sets.empty());
    EXPECT_EQ(bad.error.file, (dir.path() / "C.set").string());
    EXPECT_EQ(bad.error.line, 4);
}

TEST(CourseSetFile, AMissingOrEmptyFolderIsAnError) {
    test::TempFolder dir;
    // A folder without sets is a failure, not a successful empty list, so a caller that checks ok
    // need not check for zero sets as well.
    CourseSetListResult empty = CourseSetFile::ReadFolder(dir.str());
    EXPECT_FALSE(empty.ok);
    EXPECT_NE(empty.error.message.find("no course set"), std::string::npos);
    CourseSetListResult missing = CourseSetFile::ReadFolder((dir.path() / "nowhere").string());
    EXPECT_FALSE(missing.ok);
    // There is no file to blame here, so the error's file field carries the path of the folder
    // itself.
    EXPECT_EQ(missing.error.file, (dir.path() / "nowhere").string());
}

}  // namespace
}  // namespace velmora
