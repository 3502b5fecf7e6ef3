/*
 * Saves a simulation's settings and its breach as "key = value" lines and reads them back.
 * WriteReplay and ReadReplay must agree on the keys: a key the reader does not know ends the read
 * with an error, so a new setting needs a line in both. Strings go through Quoted and come back
 * through Unquote, and numbers come back through Number, which takes the whole value or nothing.
 * The data folder and the asset folder are not written, so a replay holds only whether it began on
 * fresh data.
 */
#include "app/sim/SimReplay.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <type_traits>

namespace velmora::sim {

namespace {

// A newline is written as backslash and n because ReadReplay takes the file line by line, so a
// text with a real line break in it would be cut in two.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

// Undoes Quoted. A bare quote inside the value is refused, so two strings on one line do not pass
// as one.
bool Unquote(const std::string& value, std::string& out) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
    out.clear();
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c == '\\') {
            // The backslash must escape a character before the closing quote. In the four
            // characters "a\" the backslash is at index 2, i moves to 3, and 3 + 1 reaches the
            // size of 4: the last quote is the escaped one and nothing closes the string.
            if (++i + 1 >= value.size()) return false;
            c = value[i] == 'n' ? '\n' : value[i];
        } else if (c == '"') {
            return false;
        }
        out += c;
    }
    return true;
}

// Reads a number only if it fills the value: "12x" fails because reading stops before the end, and
// an integer too large for T fails through the error code.
template <class T>
bool Number(const std::string& value, T& out) {
    const char* end = value.data() + value.size();
    if constexpr (std::is_floating_point_v<T>) {
        // Not every standard library reads real numbers with from_chars (the browser's does
        // not), so these go through strtod, held to the same rule: the whole value, one finite
        // decimal number.
        if (value.empty() || std::isspace(static_cast<unsigned char>(value[0]))) return false;
        char* stop = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an older error
        // would otherwise make a good number fail.
        errno = 0;
        const double d = std::strtod(value.c_str(), &stop);
        if (stop != end || errno != 0 || !std::isfinite(d)) return false;
        out = static_cast<T>(d);
        return true;
    } else {
        auto [p, ec] = std::from_chars(value.data(), end, out);
        return ec == std::errc() && p == end;
    }
}

// Taking off "\r" lets a file with Windows line ends read the same, since the stream is opened as
// binary and keeps them.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

bool WriteReplay(const std::string& path, const Replay& r, std::string& error) {
    const SimOptions& o = r.options;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    out << std::setprecision(17);  // a real setting reads back as the same number
    out << "# A simulation of the game that broke one of its rules. Play it again in a window:\n"
           "#   velmora --replay "
        << path << "\n"
        << "policy = " << Quoted(PolicyName(o.policy)) << "\n"
        << "seed = " << o.seed << "\n"
        << "runs = " << o.runs << "\n"
        << "days = " << o.days << "\n"
        << "faults = " << Quoted(FaultWords(o.faults)) << "\n"
        << "runs_per_visit = " << o.runsPerVisit << "\n"
        << "session_runs = " << o.sessionRuns << "\n"
        << "max_run_seconds = " << o.maxRunSeconds << "\n"
        << "max_game_seconds = " << o.maxGameSeconds << "\n"
        << "spoil_wapples_at_score = " << o.spoilWapplesAtScore << "\n"
        << "fresh_data = " << (r.freshData ? "true" : "false") << "\n"
        << "breach_frame = " << r.frame << "\n"
        << "breach_run = " << r.run << "\n"
        << "breach_day = " << r.day << "\n"
        << "breach = " << Quoted(r.what) << "\n";
    // Closing flushes what is still buffered, so a disk that fills up at the end is noticed here
    // and not reported as a success.
    out.close();
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

bool ReadReplay(const std::string& path, Replay& r, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return false;
    }
    // Starts from the defaults, so a setting the file leaves out has its default and nothing
    // remains of what the caller passed in. After a failure r may be partly filled.
    r = Replay{};
    SimOptions& o = r.options;
    bool haveSeed = false, haveFrame = false;
    std::string line;
    // n counts blank and comment lines too, so the number in an error is the line's place in the
    // file.
    for (int n = 1; std::getline(in, line); ++n) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // Only the first "=" splits the line, so a breach text may contain more of them. A line
        // without one is taken as a key with an empty value, which no known key accepts.
        const size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : Trim(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
        std::string text;
        bool ok = true;
        // When a key comes twice, the later line wins. The fresh_data case ends in a comma
        // expression so that reading "false" still counts as read.
        if (key == "policy")
            ok = Unquote(value, text) && ParsePolicy(text, o.policy);
        else if (key == "seed")
            ok = haveSeed = Number(value, o.seed);
        else if (key == "runs")
            ok = Number(value, o.runs);
        else if (key == "days")
            ok = Number(value, o.days);
        else if (key == "faults") {
            std::string why;
            ok = Unquote(value, text) && ParseFaults(text, o.faults, why);
        } else if (key == "runs_per_visit")
            ok = Number(value, o.runsPerVisit);
        else if (key == "session_runs")
            ok = Number(value, o.sessionRuns);
        else if (key == "max_run_seconds")
            ok = Number(value, o.maxRunSeconds);
        else if (key == "max_game_seconds")
            ok = Number(value, o.maxGameSeconds);
        else if (key == "spoil_wapples_at_score")
            ok = Number(value, o.spoilWapplesAtScore);
        else if (key == "fresh_data")
            ok = (value == "true" || value == "false") && ((r.freshData = value == "true"), true);
        else if (key == "breach_frame")
            ok = haveFrame = Number(value, r.frame);
        else if (key == "breach_run")
            ok = Number(value, r.run);
        else if (key == "breach_day")
            ok = Number(value, r.day);
        else if (key == "breach")
            ok = Unquote(value, r.what);
        else {
            error = path + ":" + std::to_string(n) + ": unknown setting \"" + key + "\"";
            return false;
        }
        if (!ok) {
            error =
                path + ":" + std::to_string(n) + ": cannot read " + key + " from \"" + value + "\"";
            return false;
        }
    }
    // Without the seed the run cannot be repeated, and without the frame there is no place to
    // look; the other settings may be missing.
    if (!haveSeed || !haveFrame) {
        error = path + ": a replay names its seed and its breach_frame";
        return false;
    }
    return true;
}

// Seed 7 and frame 1200 with an empty folder give ./replay-seed7-frame1200.toml. The same seed and
// frame give the same name, so writing again replaces the earlier file.
std::string ReplayPath(const std::string& folder, const Replay& r) {
    std::ostringstream name;
    name << (folder.empty() ? std::string(".") : folder) << "/replay-seed" << r.options.seed
         << "-frame" << r.frame << ".toml";
    return name.str();
}

}  // namespace velmora::sim
