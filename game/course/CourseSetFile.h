#pragma once
// CourseSetFile: reads the hand-made course sets of assets/sets/. One file is one set: a few
// settings, then a grid of five cells a row, one cell per lane, the top row reaching the wafer
// first.
//
//   # Chips at the edges, a wapple trail down the middle.
//   spacing = 2.6          world units from one row to the next (required)
//   gates = yes            optional: the gate set, four rows of five sticks, one opened per row,
//                          after rows of spawn points only (a lead-in) if any
//   rows:
//   C . w . C
//   . K . K .
//
// Cells (spaces between them are optional):
//   .  empty            C  O_Chip      K  O_Cookie     D  O_Donut     S  O_Stick
//   W  O_Watermelon     w  WappleSpawnPoint           c  CupcakeSpawnPoint
//   p  PowerupSpawnPoint
// Lines starting with '#' and blank lines are ignored. A set's last row must hold an obstacle:
// a set leaves the course once its last obstacle has gone, so nothing may trail behind it.
//
// Reading never throws: a malformed file comes back as an error naming the file and the line.
// A file past the limits below is refused as it is, so a mistaken file cannot stall the course.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class CourseCell : uint8_t {
    Empty,
    Chip,
    Cookie,
    Donut,
    Stick,
    Watermelon,
    WappleSpawn,
    CupcakeSpawn,
    PowerupSpawn,
};

constexpr int kCourseLanes = 5;
// World x of the five lanes, left to right; the wafer steers between them.
constexpr std::array<float, kCourseLanes> kCourseLaneX{5.38f, 7.68f, 9.98f, 12.28f, 14.58f};

bool IsObstacle(CourseCell cell);
bool IsSpawnPoint(CourseCell cell);
// The tag the game tells the object apart by ("O_Chip", "WappleSpawnPoint", ...); "" for empty.
const char* CellTag(CourseCell cell);
// The look an obstacle is drawn with ("chip", ...); "" for the others.
const char* CellLook(CourseCell cell);
// 0 for O_Chip to 4 for O_Watermelon; -1 for cells that are not obstacles.
int32_t ObstacleIndex(CourseCell cell);

using CourseRow = std::array<CourseCell, kCourseLanes>;

// The limits of the set files. The hand-made sets have at most 10 rows and lines under 100
// characters in files under 1 KB.
struct CourseSetLimits {
    static constexpr size_t kMaxFileBytes = 16 * 1024;
    static constexpr size_t kMaxLineLength = 200;
    static constexpr int32_t kMaxRows = 100;
    static constexpr size_t kMaxFiles = 500;
};

struct CourseSet {
    std::string name;  // the file name without its extension: the set's object name
    float rowSpacing = 0;
    bool gates = false;
    std::vector<CourseRow> rows;  // rows[0] is the top row
    // The first of a gate set's four rows of sticks (the rows before lead in to them); 0
    // for any other set.
    size_t FirstGateRow() const { return gates && rows.size() >= 4 ? rows.size() - 4 : 0; }
    // Source line of each row, for messages about a row.
    std::vector<int32_t> rowLines;
};

struct CourseSetError {
    std::string file;
    int32_t line = 0;
    std::string message;
    // "file:line: message", the form the start-up message shows.
    std::string Describe() const;
};

struct CourseSetResult {
    CourseSet set;
    bool ok = false;
    CourseSetError error;
};

struct CourseSetListResult {
    std::vector<CourseSet> sets;  // sorted by file name
    bool ok = false;
    CourseSetError error;  // the first bad file
};

class CourseSetFile {
  public:
    // Parses the text of one set file; `file` names it in messages and gives the set its name.
    static CourseSetResult Parse(std::string_view text, const std::string& file);
    static CourseSetResult Read(const std::string& path);
    // Every "*.set" file of the folder. An empty or missing folder is an error too: the course
    // cannot run without sets.
    static CourseSetListResult ReadFolder(const std::string& folder);
};

}  // namespace velmora
