/*
 * Records log lines by hanging an extra sink on spdlog's default logger for the lifetime of a
 * LogCapture. Lines enter through sink_it_ on the logging thread and are read back as copies, with
 * the sink's mutex guarding both sides.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>

namespace velmora {

void Log::SetLevel(const std::string& level) { spdlog::set_level(spdlog::level::from_str(level)); }

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<Line> Snapshot() {
        std::lock_guard lock(mutex_);
        return lines;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        lines.clear();
    }

protected:
    std::vector<Line> lines;

    // base_sink calls this with mutex_ already held, so taking the lock here would deadlock. The
    // payload is a view into the message, hence the copy into a string.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogCapture::Line> LogCapture::Lines() const { return sink_->Snapshot(); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

int LogCapture::Count(const std::string& text) const {
    auto lines = sink_->Snapshot();
    // Compares whole lines: "load" does not count a line "loading".
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
}

void LogCapture::Clear() { sink_->Reset(); }

}  // namespace velmora
