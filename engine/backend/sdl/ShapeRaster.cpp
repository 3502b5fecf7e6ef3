#include "engine/backend/sdl/ShapeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {

namespace {

struct P {
    float x, y;
};

float BoxDistance(float px, float py, float hx, float hy) {
    float dx = std::fabs(px) - hx, dy = std::fabs(py) - hy;
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
}

// Distance to an ellipse, close enough near the edge where anti-aliasing needs it.
float EllipseDistance(float px, float py, float hx, float hy) {
    float nx = px / hx, ny = py / hy;
    float k = std::sqrt(nx * nx + ny * ny);
    return (k - 1.0f) * std::min(hx, hy);
}

// Signed distance to a polygon (negative inside); even-odd rule for inside.
template <size_t N>
float PolygonDistance(float px, float py, const std::array<P, N>& v) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = N - 1; i < N; j = i++) {
        float ex = v[i].x - v[j].x, ey = v[i].y - v[j].y;
        float wx = px - v[j].x, wy = py - v[j].y;
        float len2 = ex * ex + ey * ey;
        float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = wx - ex * t, dy = wy - ey * t;
        best = std::min(best, dx * dx + dy * dy);
        if ((v[i].y > py) != (v[j].y > py) && px < ex * (py - v[j].y) / ey + v[j].x)
            inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

template <class F>
void Fill(int w, int h, std::vector<uint8_t>& out, F&& distance) {
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres, measured from the middle of the mask.
            float d = distance(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f);
            float c = std::clamp(0.5f - d, 0.0f, 1.0f);
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(c * 255.0f + 0.5f);
        }
}

}  // namespace

float RingThickness(int width, int height) {
    return std::max(1.5f, 0.2f * static_cast<float>(std::min(width, height)));
}

void RasterShape(Shape shape, int w, int h, float cornerRadius, std::vector<uint8_t>& out) {
    if (w <= 0 || h <= 0) {
        out.clear();
        return;
    }
    const float hx = w * 0.5f, hy = h * 0.5f;
    switch (shape) {
        case Shape::RoundedRect: {
            float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
            Fill(w, h, out,
                 [&](float x, float y) { return BoxDistance(x, y, hx - r, hy - r) - r; });
            return;
        }
        case Shape::Capsule: {
            float r = std::min(hx, hy);
            Fill(w, h, out,
                 [&](float x, float y) { return BoxDistance(x, y, hx - r, hy - r) - r; });
            return;
        }
        case Shape::Circle:
            Fill(w, h, out, [&](float x, float y) { return EllipseDistance(x, y, hx, hy); });
            return;
        case Shape::Ring: {
            float t = RingThickness(w, h);
            Fill(w, h, out, [&](float x, float y) {
                return std::fabs(EllipseDistance(x, y, hx - t * 0.5f, hy - t * 0.5f)) - t * 0.5f;
            });
            return;
        }
        case Shape::Triangle: {  // pointing up
            std::array<P, 3> v{{{0, -hy}, {hx, hy}, {-hx, hy}}};
            Fill(w, h, out, [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        case Shape::Diamond: {
            std::array<P, 4> v{{{0, -hy}, {hx, 0}, {0, hy}, {-hx, 0}}};
            Fill(w, h, out, [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        case Shape::Star: {  // five points, one straight up
            std::array<P, 10> v{};
            for (size_t i = 0; i < v.size(); ++i) {
                float r = (i % 2 == 0) ? 1.0f : 0.42f;
                float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
                v[i] = {std::cos(a) * r * hx, std::sin(a) * r * hy + hy * 0.1f};
            }
            Fill(w, h, out, [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        default:
            out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 255);
            return;
    }
}

}  // namespace velmora
