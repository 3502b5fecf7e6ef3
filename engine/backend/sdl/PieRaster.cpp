#include "engine/backend/sdl/PieRaster.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

void PieRaster::Measure(int size) {
    size_ = size;
    const size_t n = static_cast<size_t>(size) * static_cast<size_t>(size);
    radius_.assign(n, 0);
    direction_.assign(n, 0);
    rows_.assign(static_cast<size_t>(size), {});
    const float c = static_cast<float>(size) * 0.5f;
    for (int row = 0; row < size; ++row) {
        const float y = c - (static_cast<float>(row) + 0.5f);
        // The disc's edge is anti-aliased over half a pixel beyond its radius.
        const float reach = c + 0.5f;
        const float half = reach * reach - y * y;
        Row& span = rows_[static_cast<size_t>(row)];
        if (half <= 0) continue;
        const float w = std::sqrt(half);
        span.from = std::max(0, static_cast<int>(std::floor(c - w - 0.5f)));
        span.to = std::min(size, static_cast<int>(std::ceil(c + w + 0.5f)));
        for (int col = span.from; col < span.to; ++col) {
            const float x = static_cast<float>(col) + 0.5f - c;
            const size_t i =
                static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(col);
            radius_[i] = std::sqrt(x * x + y * y);
            float d = std::atan2(x, y) * (180.0f / kPi);
            direction_[i] = d < 0 ? d + 360.0f : d;
        }
    }
}

void PieRaster::Paint(int size, std::span<const uint32_t> slices, const PieStyle& style,
                      std::vector<uint32_t>& out) {
    const size_t total =
        static_cast<size_t>(std::max(size, 0)) * static_cast<size_t>(std::max(size, 0));
    if (size <= 0 || slices.empty()) {
        out.assign(total, 0);
        return;
    }
    // Every pixel is written below (those outside the disc clear), so a turning wheel's buffer is
    // not cleared first in every frame.
    out.resize(total);
    if (size != size_) Measure(size);
    const int n = static_cast<int>(slices.size());
    const float sweep = 360.0f / static_cast<float>(n);
    const float radius = static_cast<float>(size) * 0.5f;
    colours_.resize(slices.size());
    auto unpack = [](uint32_t c) {
        return Rgbaf{static_cast<float>(c >> 24), static_cast<float>((c >> 16) & 0xFF),
                     static_cast<float>((c >> 8) & 0xFF), static_cast<float>(c & 0xFF)};
    };
    for (size_t i = 0; i < slices.size(); ++i) colours_[i] = unpack(slices[i]);
    const Rgbaf divider = unpack(style.divider), rim = unpack(style.rim);
    const bool hasDivider = style.dividerPixels > 0 && (style.divider >> 24) != 0;
    const bool hasRim = style.rimPixels > 0 && (style.rim >> 24) != 0;
    const float halfDivider = hasDivider ? style.dividerPixels * 0.5f : 0;
    const float rimInside = radius - style.rimPixels;
    // Directions are shifted by the turn and by half a slice, so slice k spans [k, k + 1).
    float shift = std::fmod(style.angle + sweep * 0.5f, 360.0f);
    if (shift < 0) shift += 360.0f;
    const float perSlice = 1.0f / sweep, toRadians = kPi / 180.0f;
    auto mix = [](Rgbaf& a, const Rgbaf& b, float t) {
        a.a += (b.a - a.a) * t;
        a.r += (b.r - a.r) * t;
        a.g += (b.g - a.g) * t;
        a.b += (b.b - a.b) * t;
    };
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    auto shone = [&](Rgbaf c, float r) {
        if (style.shine > 0) {
            const float lift = style.shine * (1 - r / radius);
            c.r += (255 - c.r) * lift;
            c.g += (255 - c.g) * lift;
            c.b += (255 - c.b) * lift;
        }
        return c;
    };
    const int radii = static_cast<int>(radius) + 2;
    plain_.resize(static_cast<size_t>(n) * static_cast<size_t>(radii));
    for (int k = 0; k < n; ++k)
        for (int ri = 0; ri < radii; ++ri) {
            const Rgbaf c = shone(colours_[static_cast<size_t>(k)], static_cast<float>(ri) + 0.5f);
            plain_[static_cast<size_t>(k * radii + ri)] =
                (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    const float plainFrom = std::max(halfDivider + 0.5f, 0.5f);
    const float plainTo = hasRim ? rimInside - 0.5f : radius - 0.5f;
    // Wholly in the rim, a pixel is the rim's colour whatever the turn: the dividers end under it.
    const float rimFrom = rimInside + 0.5f;
    const uint32_t rimColour = (byte(rim.r) << 16) | (byte(rim.g) << 8) | byte(rim.b);
    // One pixel worked out in full: its slice, the dividers, rim and edge it is near.
    auto paintPixel = [&](size_t i) {
        const float r = radius_[i];
        const float edge = std::min(1.0f, radius - r + 0.5f);
        if (edge <= 0) {
            out[i] = 0;
            return;
        }
        if (hasRim && r >= rimFrom) {
            out[i] = (byte(rim.a * edge) << 24) | rimColour;
            return;
        }
        float u = (direction_[i] + shift) * perSlice;
        if (u >= static_cast<float>(n)) u -= static_cast<float>(n);
        const int slice = std::min(n - 1, static_cast<int>(u));
        const float within = (u - static_cast<float>(slice)) * sweep;  // degrees into it
        // Pixels from the nearest slice edge (the angle is small wherever it matters).
        const float distance = r * std::min(within, sweep - within) * toRadians;
        if (distance >= plainFrom && r < plainTo) {
            out[i] = plain_[static_cast<size_t>(slice * radii + static_cast<int>(r))];
            return;
        }
        Rgbaf px = colours_[static_cast<size_t>(slice)];
        if (!hasDivider && distance < 0.5f) {
            const int other = within < sweep * 0.5f ? (slice + n - 1) % n : (slice + 1) % n;
            mix(px, colours_[static_cast<size_t>(other)], 0.5f - distance);
        }
        px = shone(px, r);
        if (hasDivider && distance < halfDivider + 0.5f)
            mix(px, divider, std::min(1.0f, halfDivider - distance + 0.5f));
        if (hasRim && r > rimInside - 0.5f) mix(px, rim, std::min(1.0f, r - rimInside + 0.5f));
        out[i] = (byte(px.a * edge) << 24) | (byte(px.r) << 16) | (byte(px.g) << 8) | byte(px.b);
    };
    // The lines the slices meet on, as the cosine and sine of their turn from the top: a pixel a
    // pixel clear of every one of them (and inside the rim) is the inside of one slice, the same
    // slice all along the run of such pixels in a row, so only the first of a run is worked out.
    lines_.clear();
    // With an even number of slices each line holds two edges, opposite each other.
    const int lines = n % 2 == 0 ? n / 2 : n;
    for (int k = 0; k < lines; ++k) {
        const float at = (static_cast<float>(k) * sweep - shift) * toRadians;
        lines_.push_back({std::cos(at), std::sin(at)});
    }
    const float clear = plainFrom + 1.0f, inside = plainTo - 1.0f;
    const float c = radius;
    for (int row = 0; row < size; ++row) {
        const Row span = rows_[static_cast<size_t>(row)];
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(size);
        std::fill(out.begin() + static_cast<long>(base),
                  out.begin() + static_cast<long>(base) + std::max(0, span.from), 0u);
        std::fill(out.begin() + static_cast<long>(base) + std::max(span.from, span.to),
                  out.begin() + static_cast<long>(base) + size, 0u);
        const float y = c - (static_cast<float>(row) + 0.5f);
        // The columns inside the slices' plain part, and those near a line worked out in full.
        int plainFromCol = span.to, plainToCol = span.to;
        if (inside > 0 && inside * inside > y * y) {
            const float w = std::sqrt(inside * inside - y * y);
            plainFromCol = std::max(span.from, static_cast<int>(std::ceil(c - w)) + 1);
            plainToCol = std::min(span.to, static_cast<int>(std::floor(c + w)) - 1);
        }
        near_.clear();
        for (const Line& l : lines_) {
            // |x cos - y sin| < clear, x the pixel's centre from the middle.
            if (std::fabs(l.cos) < 1e-3f) {
                if (std::fabs(y * l.sin) < clear + 1.0f) near_.push_back({span.from, span.to});
                continue;
            }
            float a = (y * l.sin - clear) / l.cos, b = (y * l.sin + clear) / l.cos;
            if (a > b) std::swap(a, b);
            near_.push_back(
                {static_cast<int>(std::floor(a + c)) - 1, static_cast<int>(std::ceil(b + c)) + 1});
        }
        std::sort(near_.begin(), near_.end(),
                  [](const Run& p, const Run& q) { return p.from < q.from; });
        int col = span.from;
        auto fullTo = [&](int to) {
            for (; col < to; ++col) paintPixel(base + static_cast<size_t>(col));
        };
        fullTo(std::min(plainFromCol, span.to));
        size_t next = 0;
        while (col < plainToCol) {
            while (next < near_.size() && near_[next].to <= col) ++next;
            if (next < near_.size() && near_[next].from <= col) {
                fullTo(std::min(near_[next].to, plainToCol));
                continue;
            }
            const int runTo =
                next < near_.size() ? std::min(near_[next].from, plainToCol) : plainToCol;
            // The run's first pixel gives its slice.
            const size_t first = base + static_cast<size_t>(col);
            float u = (direction_[first] + shift) * perSlice;
            if (u >= static_cast<float>(n)) u -= static_cast<float>(n);
            const uint32_t* colours =
                plain_.data() + static_cast<size_t>(std::min(n - 1, static_cast<int>(u)) * radii);
            for (; col < runTo; ++col) {
                const size_t i = base + static_cast<size_t>(col);
                out[i] = colours[static_cast<int>(radius_[i])];
            }
        }
        fullTo(span.to);
    }
}

void RasterPie(int size, std::span<const uint32_t> slices, const PieStyle& style,
               std::vector<uint32_t>& out) {
    PieRaster painter;
    painter.Paint(size, slices, style, out);
}

}  // namespace velmora
