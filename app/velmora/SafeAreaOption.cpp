/*
 * Reads four comma-separated numbers into a rectangle, giving nothing at the first part that does
 * not fit.
 */
#include "app/velmora/SafeAreaOption.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace velmora {

std::optional<Rect> ParseSafeArea(const std::string& text) {
    float v[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        // The last part takes all that is left, so in 0,0,540,900,1 it is "900,1", which is not
        // read to its end and is refused.
        const size_t comma = i < 3 ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos) return std::nullopt;
        std::string_view part = rest.substr(0, comma);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() ||
            !std::isfinite(v[i]))
            return std::nullopt;
        rest = i < 3 ? rest.substr(comma + 1) : std::string_view{};
    }
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Rect(v[0], v[1], v[2], v[3]);
}

}  // namespace velmora
