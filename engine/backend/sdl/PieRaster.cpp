#include "engine/backend/sdl/PieRaster.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Rgbaf {
    float a, r, g, b;
};

Rgbaf Unpack(uint32_t c) {
    return {static_cast<float>(c >> 24), static_cast<float>((c >> 16) & 0xFF),
            static_cast<float>((c >> 8) & 0xFF), static_cast<float>(c & 0xFF)};
}

Rgbaf Mix(const Rgbaf& a, const Rgbaf& b, float t) {
    return {a.a + (b.a - a.a) * t, a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
            a.b + (b.b - a.b) * t};
}

uint32_t Pack(const Rgbaf& c, float coverage) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return (byte(c.a * coverage) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}  // namespace

void RasterPie(int size, std::span<const uint32_t> slices, const PieStyle& style,
               std::vector<uint32_t>& out) {
    out.assign(static_cast<size_t>(std::max(size, 0)) * static_cast<size_t>(std::max(size, 0)), 0);
    if (size <= 0 || slices.empty()) return;
    const int n = static_cast<int>(slices.size());
    const float sweep = 360.0f / static_cast<float>(n);
    const float radius = static_cast<float>(size) * 0.5f;
    const float c = radius;
    std::vector<Rgbaf> colours(slices.size());
    for (size_t i = 0; i < slices.size(); ++i) colours[i] = Unpack(slices[i]);
    const Rgbaf divider = Unpack(style.divider), rim = Unpack(style.rim);
    const float halfDivider = style.dividerPixels * 0.5f;
    for (int row = 0; row < size; ++row) {
        const float y = c - (static_cast<float>(row) + 0.5f);  // up
        for (int col = 0; col < size; ++col) {
            const float x = static_cast<float>(col) + 0.5f - c;
            const float r = std::sqrt(x * x + y * y);
            const float edge = std::clamp(radius - r + 0.5f, 0.0f, 1.0f);
            if (edge <= 0) continue;
            // Clockwise from the top, in the disc's own turn.
            float beta = std::atan2(x, y) * (180.0f / kPi) + style.angle;
            float u = (beta + sweep * 0.5f) / sweep;
            u -= std::floor(u / static_cast<float>(n)) * static_cast<float>(n);
            const int slice = std::min(n - 1, static_cast<int>(u));
            const float within = (u - static_cast<float>(slice)) * sweep;  // degrees into it
            const float toEdge = std::min(within, sweep - within) * (kPi / 180.0f);
            const float distance = r * std::sin(std::min(toEdge, kPi * 0.5f));
            Rgbaf px = colours[static_cast<size_t>(slice)];
            // The two neighbours meet smoothly where no divider separates them.
            if (halfDivider <= 0 && distance < 0.5f) {
                const int other = within < sweep * 0.5f ? (slice + n - 1) % n : (slice + 1) % n;
                px = Mix(px, colours[static_cast<size_t>(other)], 0.5f - distance);
            }
            if (style.shine > 0) {
                const float lift = style.shine * (1 - r / radius);
                px.r += (255 - px.r) * lift;
                px.g += (255 - px.g) * lift;
                px.b += (255 - px.b) * lift;
            }
            if (halfDivider > 0 && (style.divider >> 24) != 0)
                px = Mix(px, divider, std::clamp(halfDivider - distance + 0.5f, 0.0f, 1.0f));
            if (style.rimPixels > 0 && (style.rim >> 24) != 0)
                px = Mix(px, rim, std::clamp(r - (radius - style.rimPixels) + 0.5f, 0.0f, 1.0f));
            out[static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(col)] =
                Pack(px, edge);
        }
    }
}

}  // namespace velmora
