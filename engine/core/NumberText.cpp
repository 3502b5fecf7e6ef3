#include "engine/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// A standard library that has the floating-point forms of <charconv> is used as it is; the one
// the browser toolchain ships has only the whole-number forms, so the C library stands in there.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define VELMORA_FLOAT_CHARCONV 1
#else
#define VELMORA_FLOAT_CHARCONV 0
#endif

namespace velmora {

bool ParseFloat(std::string_view text, float& out) {
#if VELMORA_FLOAT_CHARCONV
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
#else
    // strtof also takes spaces, '+' and hexadecimal, which the game's texts never mean.
    if (text.empty() || text.size() > 64) return false;
    const char first = text.front();
    if (first == ' ' || first == '\t' || first == '\n' || first == '+') return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    char buf[65];
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(buf, &end);
    if (end != buf + text.size() || errno == ERANGE) return false;
    out = v;
    return true;
#endif
}

char* FloatText(char* out, char* end, float value) {
#if VELMORA_FLOAT_CHARCONV
    return std::to_chars(out, end, value).ptr;
#else
    // The fewest significant digits that read back as the same float (at most 9 are needed).
    char buf[32];
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (n < 0 || n > end - out) return out;
    std::memcpy(out, buf, static_cast<size_t>(n));
    return out + n;
#endif
}

}  // namespace velmora
