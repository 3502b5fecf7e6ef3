#pragma once
// SimRecord: the simulation's figures as data, one JSON object a line, for the balance report
// (scripts/sim_report.py) or any other reader. Every line has "event" and "day" (the day of the
// player's life, from 1) and "t" (whole seconds since the life began); the events and their
// other fields are listed in docs/sim-data.md. Numbers only, written the same on every machine,
// so the same seed writes the same file byte for byte.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

namespace velmora::sim {

class SimRecord {
  public:
    using Value = std::variant<int64_t, std::string>;
    using Field = std::pair<const char*, Value>;

    // No file: every line goes nowhere.
    SimRecord() = default;
    // False, with the reason, when the file cannot be made.
    bool Open(const std::string& path, std::string& error);
    bool open() const { return out_.is_open(); }

    void Line(const char* event, int day, int64_t t, std::initializer_list<Field> fields);

  private:
    std::ofstream out_;
};

}  // namespace velmora::sim
