/*
 * Turns text files into course sets and reports the first problem met, with a file name and a line
 * number. ReadFolder gathers and sorts the paths and passes each to Read, which checks type and
 * size before it loads the bytes and hands them to Parse. Parse cuts the text into lines and feeds
 * a Parser: settings up to the "rows:" line, grid rows after it, then Finish for the rules that
 * need the whole set. A set's result starts as not ok and becomes ok only at the end of Finish, so
 * each early return is a failure.
 */
#include "game/course/CourseSetFile.h"

#include "engine/core/NumberText.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace velmora {

namespace {

// Strips '\r' as well, so files with Windows line ends parse the same. The result is a view into
// the caller's text and lives no longer than it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Upper and lower case differ: 'W' is a watermelon, 'w' a wapple spawn point. On an unknown
// character `out` is left unset, so callers must test the result first.
bool CellOf(char c, CourseCell& out) {
    switch (c) {
        case '.':
            out = CourseCell::Empty;
            return true;
        case 'C':
            out = CourseCell::Chip;
            return true;
        case 'K':
            out = CourseCell::Cookie;
            return true;
        case 'D':
            out = CourseCell::Donut;
            return true;
        case 'S':
            out = CourseCell::Stick;
            return true;
        case 'W':
            out = CourseCell::Watermelon;
            return true;
        case 'w':
            out = CourseCell::WappleSpawn;
            return true;
        case 'c':
            out = CourseCell::CupcakeSpawn;
            return true;
        case 'p':
            out = CourseCell::PowerupSpawn;
            return true;
        default:
            return false;
    }
}

// Only the last extension goes: "sets/a.b.set" gives "a.b".
std::string BaseName(const std::string& file) {
    std::filesystem::path p(file);
    return p.stem().string();
}

// Text from the file as a message may show it: bytes outside printable ASCII become \xNN, so a
// binary file cannot write to the terminal, and a long line is cut.
std::string Printable(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        // Without the unsigned cast a byte above 0x7f could be negative, and the shift below would
        // index before the digits.
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5c, so a \xNN in a message stands for one byte and
        // not for text that was in the file.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // High half first: byte 0x1b gives digits 1 and 11, shown as \x1b.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // The limit counts input bytes, not output, so 40 escaped bytes still take 160 characters.
    if (text.size() > kShown) out += "...";
    return out;
}

struct Parser {
    std::string file;
    CourseSetResult result;
    // Line numbers start at 1, so 0 means "not seen yet" here and in rowsLine. A nonzero rowsLine
    // also switches Parse from settings to rows.
    int32_t spacingLine = 0;
    int32_t rowsLine = 0;

    // Returns false so that a caller can record the error and leave in one statement. What was
    // parsed so far stays in result.set, so ok must be tested before the set is used.
    bool Fail(int32_t line, std::string message) {
        result.ok = false;
        result.error = {file, line, std::move(message)};
        return false;
    }

    // Handles one trimmed line ahead of "rows:". A repeated setting is accepted and the later
    // value wins.
    bool Setting(std::string_view line, int32_t n) {
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return Fail(
                n, "expected \"name = value\" or \"rows:\", found \"" + Printable(line) + "\"");
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        if (key == "spacing") {
            float v = 0;
            // The finite test is needed beside the sign test: NaN compares false with `v <= 0`,
            // and infinity is greater than 0, so both would otherwise pass.
            if (!ParseFloat(value, v) || !std::isfinite(v) || v <= 0)
                return Fail(n, "spacing must be a positive number of world units, found \"" +
                                   Printable(value) + "\"");
            result.set.rowSpacing = v;
            spacingLine = n;
            return true;
        }
        if (key == "gates") {
            if (value == "yes")
                result.set.gates = true;
            else if (value == "no")
                result.set.gates = false;
            else
                return Fail(n, "gates must be yes or no, found \"" + Printable(value) + "\"");
            return true;
        }
        return Fail(n, "unknown setting \"" + Printable(key) + "\"");
    }

    // Blanks are skipped one by one, so "C.w.C" and "C . w . C" give the same row. After "rows:" a
    // setting line ends up here too and fails at its first letter that is no cell.
    bool Row(std::string_view line, int32_t n) {
        CourseRow row{};
        int cells = 0;
        for (char c : line) {
            if (c == ' ' || c == '\t' || c == '\r') continue;
            CourseCell cell;
            if (!CellOf(c, cell))
                return Fail(n, "unknown cell '" + Printable(std::string_view(&c, 1)) + "'");
            // Cells past the fifth are counted but not stored: the array is not overrun, and the
            // message can still give the true count.
            if (cells < kCourseLanes) row[static_cast<size_t>(cells)] = cell;
            ++cells;
        }
        if (cells != kCourseLanes)
            return Fail(n, "a row needs 5 cells, one per lane, found " + std::to_string(cells));
        // Tested before the push, so row 100 is accepted and row 101 refused.
        if (result.set.rows.size() >= static_cast<size_t>(CourseSetLimits::kMaxRows))
            return Fail(n,
                        "a set has at most " + std::to_string(CourseSetLimits::kMaxRows) + " rows");
        result.set.rows.push_back(row);
        // rows and rowLines must grow together, because Finish uses one index for both.
        result.set.rowLines.push_back(n);
        return true;
    }

    bool Finish(int32_t lastLine) {
        const CourseSet& s = result.set;
        if (spacingLine == 0)
            return Fail(rowsLine ? rowsLine : lastLine,
                        "no \"spacing = ...\" line before the rows");
        if (rowsLine == 0) return Fail(lastLine, "no \"rows:\" line");
        if (s.rows.empty()) return Fail(rowsLine, "the set has no rows");
        if (s.gates) {
            // Four rows of sticks close the set; any rows before them bring pickups only.
            const auto rowsWithObstacles =
                std::count_if(s.rows.begin(), s.rows.end(), [](const CourseRow& row) {
                    return std::any_of(row.begin(), row.end(), IsObstacle);
                });
            // This count and the loop below work together. Exactly four rows may hold obstacles
            // and the last four must be all sticks, so the rows before them can hold none. With 6
            // rows FirstGateRow is 2: rows 2 to 5 are the gates, 0 and 1 the lead-in. The size
            // test comes first because FirstGateRow falls back to 0 below four rows.
            if (s.rows.size() < 4 || rowsWithObstacles != 4)
                return Fail(rowsLine, "the gate set needs 4 rows of sticks, found " +
                                          std::to_string(rowsWithObstacles));
            for (size_t r = s.FirstGateRow(); r < s.rows.size(); ++r)
                for (CourseCell c : s.rows[r])
                    if (c != CourseCell::Stick)
                        return Fail(s.rowLines[r], "every cell of a gate row must be a stick");
        }
        const CourseRow& last = s.rows.back();
        // This holds for gate sets and others alike; a closing row such as ". . w . ." is refused
        // with its own source line.
        if (std::none_of(last.begin(), last.end(), IsObstacle))
            return Fail(s.rowLines.back(), "the last row must hold an obstacle");
        result.ok = true;
        return true;
    }
};

}  // namespace

bool IsObstacle(CourseCell cell) {
    // Relies on the enum order: Chip to Watermelon must stay adjacent, with nothing else between
    // them.
    return cell >= CourseCell::Chip && cell <= CourseCell::Watermelon;
}

bool IsSpawnPoint(CourseCell cell) {
    // Everything from WappleSpawn on counts, so a cell kind added at the end of the enum becomes a
    // spawn point.
    return cell >= CourseCell::WappleSpawn;
}

int32_t ObstacleIndex(CourseCell cell) {
    // Offset from Chip, so the enum order fixes the numbers: Stick is 4 in the enum and gives 4 -
    // 1 = 3.
    return IsObstacle(cell) ? static_cast<int32_t>(cell) - static_cast<int32_t>(CourseCell::Chip)
                            : -1;
}

const char* CellTag(CourseCell cell) {
    switch (cell) {
        case CourseCell::Chip:
            return "O_Chip";
        case CourseCell::Cookie:
            return "O_Cookie";
        case CourseCell::Donut:
            return "O_Donut";
        case CourseCell::Stick:
            return "O_Stick";
        case CourseCell::Watermelon:
            return "O_Watermelon";
        case CourseCell::WappleSpawn:
            return "WappleSpawnPoint";
        case CourseCell::CupcakeSpawn:
            return "CupcakeSpawnPoint";
        case CourseCell::PowerupSpawn:
            return "PowerupSpawnPoint";
        case CourseCell::Empty:
            break;
    }
    return "";
}

const char* CellLook(CourseCell cell) {
    switch (cell) {
        case CourseCell::Chip:
            return "chip";
        case CourseCell::Cookie:
            return "cookie";
        case CourseCell::Donut:
            return "donut";
        case CourseCell::Stick:
            return "stick";
        case CourseCell::Watermelon:
            return "watermelon";
        default:
            return "";
    }
}

std::string CourseSetError::Describe() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

CourseSetResult CourseSetFile::Parse(std::string_view text, const std::string& file) {
    Parser p;
    p.file = file;
    p.result.set.name = BaseName(file);
    if (text.size() > CourseSetLimits::kMaxFileBytes) {
        p.Fail(0, "the file is " + std::to_string(text.size()) + " bytes, a set file at most " +
                      std::to_string(CourseSetLimits::kMaxFileBytes));
        return p.result;
    }
    int32_t n = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A last line without a newline ends the loop, and a final newline adds no empty line:
        // "a\nb" and "a\nb\n" both count two lines.
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++n;
        // Measured before trimming and before comments are skipped, so trailing blanks and '#'
        // lines fall under the limit as well.
        if (raw.size() > CourseSetLimits::kMaxLineLength) {
            p.Fail(n, "the line is " + std::to_string(raw.size()) + " characters long, at most " +
                          std::to_string(CourseSetLimits::kMaxLineLength));
            return p.result;
        }
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        if (p.rowsLine == 0) {
            if (line == "rows:") {
                p.rowsLine = n;
                continue;
            }
            if (!p.Setting(line, n)) return p.result;
        } else if (!p.Row(line, n)) {
            return p.result;
        }
    }
    // The returned bool is not needed, as Finish leaves its verdict in p.result.
    p.Finish(n);
    return p.result;
}

CourseSetResult CourseSetFile::Read(const std::string& path) {
    CourseSetResult r;
    // The type and size are looked at before the file is opened: a pipe by that name would
    // hold the start, a huge file would fill the memory.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        r.error = {path, 0, "cannot be read: " + std::generic_category().message(errno)};
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = {path, 0, "is not a regular file"};
        return r;
    }
    if (static_cast<uint64_t>(st.st_size) > CourseSetLimits::kMaxFileBytes) {
        r.error = {path, 0,
                   "the file is " + std::to_string(st.st_size) + " bytes, a set file at most " +
                       std::to_string(CourseSetLimits::kMaxFileBytes)};
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = {path, 0, "cannot be opened"};
        return r;
    }
    // One byte past the limit, so a file that grew meanwhile is still refused by Parse. The
    // buffer is not cleared first: only what was read is looked at.
    constexpr size_t kRead = CourseSetLimits::kMaxFileBytes + 1;
    const std::unique_ptr<char[]> text(new char[kRead]);
    // A shorter file ends this read early and sets the stream's fail state, which is the normal
    // case; gcount gives the number of bytes that arrived.
    in.read(text.get(), static_cast<std::streamsize>(kRead));
    return Parse(std::string_view(text.get(), static_cast<size_t>(in.gcount())), path);
}

CourseSetListResult CourseSetFile::ReadFolder(const std::string& folder) {
    CourseSetListResult out;
    std::error_code ec;
    std::vector<std::string> files;
    // The error_code forms keep a folder that cannot be read from throwing. An error ends the
    // loop, and `ec` is looked at after it, before the list is used.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The comparison is case-sensitive, so "a.SET" is passed over without an error.
        if (it->path().extension() != ".set") continue;
        // The non-throwing test: a link that loops or leads nowhere is an error to report, not
        // an exception.
        std::error_code typeError;
        const bool regular = it->is_regular_file(typeError);
        if (typeError) {
            out.error = {it->path().string(), 0, "cannot be read: " + typeError.message()};
            return out;
        }
        if (!regular) {
            out.error = {it->path().string(), 0, "is not a regular file"};
            return out;
        }
        files.push_back(it->path().string());
        if (files.size() > CourseSetLimits::kMaxFiles) {
            out.error = {
                folder, 0,
                "holds more than " + std::to_string(CourseSetLimits::kMaxFiles) + " course sets"};
            return out;
        }
    }
    if (ec) {
        out.error = {folder, 0, "cannot be read: " + ec.message()};
        return out;
    }
    if (files.empty()) {
        out.error = {folder, 0, "holds no course set (*.set)"};
        return out;
    }
    // Directory order is unspecified; sorting gives the same list, and the same first bad file, on
    // each run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        CourseSetResult r = Read(f);
        if (!r.ok) {
            // All or nothing: one bad file drops the sets already read.
            out.sets.clear();
            out.error = std::move(r.error);
            return out;
        }
        out.sets.push_back(std::move(r.set));
    }
    out.ok = true;
    return out;
}

}  // namespace velmora
