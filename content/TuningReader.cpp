/*
 * Turns a TOML file on disk into range-checked values in the caller's fields. ParseTuningFile
 * checks the path, reads the text, blanks plain comment lines and builds the table; a TuningReader
 * then looks values up in that table, which it holds by reference, so table and path must outlive
 * it. Reads go through Find, which gives null once an error is stored. After the first problem,
 * later reads therefore leave their targets alone, and a caller can make all its reads and check
 * ok() once at the end.
 */
#include "content/TuningReader.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace velmora {

namespace {

// An empty file sets the fail bit of `all`, not of `in`, so it counts as read and gives an empty
// text.
bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = std::move(all).str();
    return !in.bad();
}

// A line the reader would take as a comment and nothing else: '#' first after blanks, then only
// printable ASCII and tabs (the reader checks anything else a comment holds, so such lines are
// left to it).
bool PlainCommentLine(std::string_view line) {
    // A blank line has no first character and is refused here, so it is copied through unchanged.
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] != '#') return false;
    for (char ch : line.substr(first)) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and slip
        // past the upper test. A carriage return is 0x0D, so a comment line ending in CRLF is not
        // plain and stays in the text.
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t') || c >= 0x7F) return false;
    }
    return true;
}

}  // namespace

// Compacts the text in place: `start` walks the old lines while `write` marks the end of the kept
// text. "# a\nx = 1\n" becomes "\nx = 1\n": the first line leaves only its break, the second moves
// from offset 4 to 1, and the size falls from 10 to 7.
void BlankCommentLines(std::string& text) {
    // Inside a multi-line string a '#' line is the string's: such a file is read as it stands.
    if (text.find("\"\"\"") != std::string::npos || text.find("'''") != std::string::npos) return;
    size_t write = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        if (!PlainCommentLine(line)) {
            // `write` never passes `start`, so no unread text is overwritten, but the two ranges
            // can overlap, which memcpy does not allow.
            std::memmove(text.data() + write, line.data(), line.size());
            write += line.size();
        }
        // A last line without a break gets none added; `start` then steps past the size and ends
        // the loop.
        if (end < text.size()) text[write++] = '\n';
        start = end + 1;
    }
    text.resize(write);
}

// `root` is assigned only when the parse succeeds; every false return sets `error` first.
bool ParseTuningFile(const std::string& path, toml::table& root, std::string& error) {
    // The file is looked at before it is opened: a folder or a pipe by that name is refused
    // without waiting on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Saved at once, since building the message strings may change errno.
        const int err = errno;
        error =
            path + (err == ENOENT ? std::string(": the file is missing")
                                  : ": cannot be read: " + std::generic_category().message(err));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        return false;
    }
    // The game's own file is a few kilobytes; a huge one is a mistake, not tuning.
    constexpr off_t kMaxBytes = 1 << 20;
    // Exactly 1,048,576 bytes still pass; one more is refused before anything is read into memory.
    if (st.st_size > kMaxBytes) {
        error = fmt::format("{}: {} bytes, more than a tuning file may have ({})", path, st.st_size,
                            kMaxBytes);
        return false;
    }
    std::string text;
    if (!ReadWhole(path, text)) {
        error = path + ": cannot be read: " + std::generic_category().message(errno);
        return false;
    }
    BlankCommentLines(text);
    try {
        // A syntax error throws, and its line number is right for the file on disk because the
        // blanking kept every line break.
        root = toml::parse(std::string_view(text), std::string_view(path));
    } catch (const toml::parse_error& e) {
        std::ostringstream msg;
        msg << path << ":" << e.source().begin.line << ": " << e.description();
        error = msg.str();
        return false;
    }
    return true;
}

// value<double>() also takes a TOML integer, so both 10 and 10.0 are accepted.
void TuningReader::Number(const char* table, const char* key, float& out, TuningRange range) {
    const toml::node* n = Find(table, key);
    if (!n) return;
    auto v = n->value<double>();
    if (!v) return Fail(n, key, "must be a number");
    // Written as a negated "inside" test so that nan, which TOML allows and which fails every
    // comparison, is refused too.
    if (!(*v >= range.lo && *v <= range.hi)) return OutOfRange(n, key, *v, range);
    out = static_cast<float>(*v);
}

// Stricter than Number: as_integer() is null for a float node, so 5.0 is refused.
void TuningReader::Whole(const char* table, const char* key, int32_t& out, int32_t lo, int32_t hi) {
    const toml::node* n = Find(table, key);
    if (!n) return;
    const auto* v = n->as_integer();
    if (!v) return Fail(n, key, "must be a whole number");
    const int64_t x = v->get();
    // Compared as 64-bit, before the narrowing, so a huge value cannot wrap into the range.
    if (x < lo || x > hi)
        return OutOfRange(n, key, static_cast<double>(x),
                          {static_cast<double>(lo), static_cast<double>(hi)});
    out = static_cast<int32_t>(x);
}

// Elements before a bad one are already written to `out` on failure. Numbers passes a scratch
// array and copies it only on true, so its caller's array stays whole.
bool TuningReader::List(const char* table, const char* key, double* out, size_t count,
                        TuningRange range) {
    const toml::node* n = Find(table, key);
    if (!n) return false;
    const toml::array* a = n->as_array();
    const std::string shape = "must be a list of " + std::to_string(count) + " numbers";
    if (!a || a->size() != count) {
        Fail(n, key, shape);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        auto v = (*a)[i].value<double>();
        if (!v) {
            Fail(n, key, shape);
            return false;
        }
        if (!(*v >= range.lo && *v <= range.hi)) {
            OutOfRange(n, key, *v, range);
            return false;
        }
        out[i] = *v;
    }
    return true;
}

bool TuningReader::WholeList(const char* table, const char* key, int64_t* out, size_t count,
                             int32_t lo, int32_t hi) {
    const toml::node* n = Find(table, key);
    if (!n) return false;
    const toml::array* a = n->as_array();
    const std::string shape = "must be a list of " + std::to_string(count) + " whole numbers";
    if (!a || a->size() != count) {
        Fail(n, key, shape);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // value_exact takes integer nodes only; value<int64_t>() would let 3.0 through.
        auto v = (*a)[i].value_exact<int64_t>();
        if (!v) {
            Fail(n, key, shape);
            return false;
        }
        if (*v < lo || *v > hi) {
            OutOfRange(n, key, static_cast<double>(*v),
                       {static_cast<double>(lo), static_cast<double>(hi)});
            return false;
        }
        out[i] = *v;
    }
    return true;
}

// Does nothing after an earlier error, as the values compared may then not have been read.
void TuningReader::Require(bool holds, const char* table, const char* key,
                           const std::string& what) {
    if (!ok() || holds) return;
    // Find supplies the node for the line number. If the key is absent, Find stores its own
    // message and Fail keeps that one.
    Fail(Find(table, key), key, what);
}

// Null means an error is stored, either from before or set here, so callers just return. A missing
// key is reported at the line of its table.
const toml::node* TuningReader::Find(const char* table, const char* key) {
    if (!ok()) return nullptr;
    const toml::node* t = root_.get(table);
    if (!t || !t->is_table()) {
        error_ = path_ + ":1: the table [" + table + "] is missing";
        return nullptr;
    }
    const toml::node* n = t->as_table()->get(key);
    if (!n) {
        error_ = path_ + ":" + std::to_string(t->source().begin.line) + ": [" + table +
                 "] has no '" + key + "'";
        return nullptr;
    }
    return n;
}

void TuningReader::Fail(const toml::node* n, const std::string& key, const std::string& what) {
    if (!ok()) return;
    unsigned line = n ? n->source().begin.line : 1;
    error_ = path_ + ":" + std::to_string(line) + ": '" + key + "' " + what;
}

// With a range of 0.5 to 60 and a value of 75, {:g} gives "must lie between 0.5 and 60, found 75",
// without trailing zeros.
void TuningReader::OutOfRange(const toml::node* n, const char* key, double value,
                              TuningRange range) {
    Fail(n, key,
         fmt::format("must lie between {:g} and {:g}, found {:g}", range.lo, range.hi, value));
}

}  // namespace velmora
