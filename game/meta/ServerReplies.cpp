/*
 * Turns server texts into checked numbers and judges whether a server time can be believed. Both
 * parsers trim the text and pass it through Numbers, which accepts plain digits and nothing else.
 * DoubtServerTime then weighs a time against the evidence the caller gathered, and DoubtText words
 * the verdict. No state is kept here, so the caller must remember the last trusted time.
 */
#include "game/meta/ServerReplies.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

std::string_view Trim(std::string_view s) {
    // A reply may end in a line break; nothing else around it is accepted.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    return s;
}

// Splits at every `sep` into exactly `count` decimal whole numbers.
template <size_t N>
bool Numbers(std::string_view s, char sep, std::array<int32_t, N>& out) {
    for (size_t i = 0; i < N; ++i) {
        const size_t end = i + 1 < N ? s.find(sep) : s.size();
        if (end == std::string_view::npos) return false;
        std::string_view part = s.substr(0, end);
        // Nine digits reach at most 999999999, which fits int32_t, so the conversion below cannot
        // overflow and its result needs no check.
        if (part.empty() || part.size() > 9) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        std::from_chars(part.data(), part.data() + part.size(), out[i]);
        s.remove_prefix(i + 1 < N ? end + 1 : end);
    }
    return s.empty();
}

}  // namespace

std::optional<CalendarTime> ParseServerTime(const std::string& body) {
    std::string_view s = Trim(body);
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::array<int32_t, 3> date{}, time{};
    if (!Numbers(s.substr(0, slash), '-', date) || !Numbers(s.substr(slash + 1), ':', time))
        return std::nullopt;
    // The reply gives month, day, year, while CalendarTime takes the year first: "3-9-2024"
    // becomes 2024, 3, 9.
    CalendarTime c{date[2], date[0], date[1], time[0], time[1], time[2]};
    // Digits alone do not make a date: this turns away moments such as February 30.
    if (!FromCalendar(c)) return std::nullopt;
    return c;
}

std::optional<std::array<int32_t, 3>> ParseVersion(const std::string& text) {
    std::array<int32_t, 3> v{};
    if (!Numbers(Trim(text), '.', v)) return std::nullopt;
    return v;
}

bool VersionAsksForUpdate(const std::array<int32_t, 3>& web, const std::array<int32_t, 3>& local) {
    return web[0] > local[0] || web[1] > local[1] || web[2] > local[2];
}

ServerTimeDoubt DoubtServerTime(const ServerTimeEvidence& e) {
    // The year is tested first, so even a first answer with no trusted time behind it must pass
    // it.
    const int32_t year = ToCalendar(e.server).year;
    if (year < kFirstServerYear || year > kLastServerYear) return ServerTimeDoubt::OutsideCalendar;
    if (e.lastTrusted == DateTime::MinValue()) {
        // Nothing to measure the server's progress against yet: the device's clock is the only
        // other witness, and a day apart is more than any zone or a neglected clock explains.
        const TimeSpan apart = e.server - e.deviceNow;
        const TimeSpan day = TimeSpan::FromSeconds(86400);
        return apart > day || apart < TimeSpan{-day.ticks} ? ServerTimeDoubt::FarFromDevice
                                                           : ServerTimeDoubt::None;
    }
    // With a tolerance of 60 seconds and 600 counted by the device, progress from -60 to 660
    // seconds passes, both ends included.
    const TimeSpan progress = e.server - e.lastTrusted;
    if (progress < TimeSpan{-e.tolerance.ticks}) return ServerTimeDoubt::BeforeLastTrusted;
    if (progress - e.countedSince > e.tolerance) return ServerTimeDoubt::AheadOfDevice;
    return ServerTimeDoubt::None;
}

const char* DoubtText(ServerTimeDoubt d) {
    switch (d) {
        case ServerTimeDoubt::None:
            return "trusted";
        case ServerTimeDoubt::OutsideCalendar:
            return "its year lies outside 2000 to 2999";
        case ServerTimeDoubt::BeforeLastTrusted:
            return "it lies before the last server time trusted";
        case ServerTimeDoubt::AheadOfDevice:
            return "the server moved on further than the device counted since the last check";
        case ServerTimeDoubt::FarFromDevice:
            return "it lies more than a day from the device's clock";
    }
    return "";
}

std::string CountdownText(int32_t r) {
    const int32_t h = r / 3600;
    // Each step takes away what the larger units hold: 7384 gives 2 hours, 123 - 120 = 3 minutes
    // and 7384 - 7200 - 180 = 4 seconds.
    const int32_t m = r / 60 - 60 * h;
    const int32_t s = r - 3600 * h - 60 * m;
    char text[48];
    std::snprintf(text, sizeof text, "%02d : %02d : %02d", h, m, s);
    return text;
}

}  // namespace velmora
