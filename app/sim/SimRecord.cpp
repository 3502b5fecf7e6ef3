/*
 * Builds each event as one line of JSON text and appends it to the file, so a reader can take the
 * file line by line; until Open has succeeded, Line returns before it builds anything.
 */
#include "app/sim/SimRecord.h"

#include <cstdio>
#include <cstring>

namespace velmora::sim {

namespace {

void Quoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

bool SimRecord::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write the figures to " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void SimRecord::Line(const char* event, int day, int64_t t, std::initializer_list<Field> fields) {
    if (!out_.is_open()) return;
    std::string line = "{\"event\":";
    Quoted(line, event);
    line += ",\"day\":" + std::to_string(day) + ",\"t\":" + std::to_string(t);
    for (const Field& f : fields) {
        line += ",";
        Quoted(line, f.first);
        line += ":";
        if (auto* n = std::get_if<int64_t>(&f.second))
            line += std::to_string(*n);
        else
            Quoted(line, std::get<std::string>(f.second));
    }
    line += "}\n";
    out_ << line;
}

}  // namespace velmora::sim
