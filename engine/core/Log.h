#pragma once
// Logging for the whole game. Lines go to spdlog's default logger; tests attach a LogCapture to
// read what was logged.
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

namespace Log {
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
}
inline void Info(const std::string& line) { spdlog::info("{}", line); }
inline void Warn(const std::string& line) { spdlog::warn("{}", line); }
inline void Error(const std::string& line) { spdlog::error("{}", line); }

// Sets the console level from a name ("off", "error", "info", "debug"); used by the command line.
void SetLevel(const std::string& level);
}  // namespace Log

// Collects every line logged while it lives. One capture at a time is enough for tests.
class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace velmora
