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

// Coverage of every pixel of an outW x outH mask whose centre is the shape's centre; `cs`, `sn`
// turn each pixel back into the shape's own frame (y down, turned counter-clockwise on screen).
// `mirrored`: the distance is the same at (x, y), (-x, y) and (x, -y) (an upright circle, ring or
// box): one quarter is measured and mirrored into the others, the same to the last bit, since the
// pixel centres of mirrored pixels are each other's negation.
template <class F>
void Fill(int outW, int outH, float cs, float sn, std::vector<uint8_t>& out, bool mirrored,
          F&& distance) {
    Grow(out, static_cast<size_t>(outW) * static_cast<size_t>(outH));
    const size_t stride = static_cast<size_t>(outW);
    auto coverage = [&](int x, int y) {
        float px = x + 0.5f - outW * 0.5f, py = y + 0.5f - outH * 0.5f;
        float d = distance(px * cs - py * sn, px * sn + py * cs);
        float c = std::clamp(0.5f - d, 0.0f, 1.0f);
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    };
    if (!mirrored) {
        for (int y = 0; y < outH; ++y)
            for (int x = 0; x < outW; ++x)
                out[static_cast<size_t>(y) * stride + static_cast<size_t>(x)] = coverage(x, y);
        return;
    }
    for (int y = 0; y < (outH + 1) / 2; ++y) {
        uint8_t* top = out.data() + static_cast<size_t>(y) * stride;
        uint8_t* bottom = out.data() + static_cast<size_t>(outH - 1 - y) * stride;
        for (int x = 0; x < (outW + 1) / 2; ++x) {
            const uint8_t c = coverage(x, y);
            const size_t left = static_cast<size_t>(x), right = static_cast<size_t>(outW - 1 - x);
            top[left] = top[right] = bottom[left] = bottom[right] = c;
        }
    }
}

}  // namespace

float RingThickness(int width, int height) {
    return std::max(1.5f, 0.2f * static_cast<float>(std::min(width, height)));
}

void TurnedSize(int w, int h, float angle, int& outW, int& outH) {
    float a = angle * kDeg2Rad, cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    // Within a hair of upright, keep the exact size so upright shapes are copied one to one.
    if (sn < 1e-4f) {
        outW = w;
        outH = h;
        return;
    }
    if (cs < 1e-4f) {
        outW = h;
        outH = w;
        return;
    }
    outW = static_cast<int>(std::ceil(w * cs + h * sn));
    outH = static_cast<int>(std::ceil(w * sn + h * cs));
}

void RasterShape(Shape shape, int w, int h, float cornerRadius, std::vector<uint8_t>& out) {
    int ow = 0, oh = 0;
    RasterShape(shape, w, h, cornerRadius, 0, ow, oh, out);
}

void RasterShape(Shape shape, int w, int h, float cornerRadius, float angle, int& outW, int& outH,
                 std::vector<uint8_t>& out) {
    outW = outH = 0;
    if (w <= 0 || h <= 0) {
        out.clear();
        return;
    }
    TurnedSize(w, h, angle, outW, outH);
    const float a = angle * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    const float hx = w * 0.5f, hy = h * 0.5f;
    const bool upright = angle == 0.0f;
    switch (shape) {
        case Shape::RoundedRect: {
            float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
            Fill(outW, outH, cs, sn, out, upright,
                 [&](float x, float y) { return BoxDistance(x, y, hx - r, hy - r) - r; });
            return;
        }
        case Shape::Capsule: {
            float r = std::min(hx, hy);
            Fill(outW, outH, cs, sn, out, upright,
                 [&](float x, float y) { return BoxDistance(x, y, hx - r, hy - r) - r; });
            return;
        }
        case Shape::Circle:
            Fill(outW, outH, cs, sn, out, upright,
                 [&](float x, float y) { return EllipseDistance(x, y, hx, hy); });
            return;
        case Shape::Ring: {
            float t = RingThickness(w, h);
            Fill(outW, outH, cs, sn, out, upright, [&](float x, float y) {
                return std::fabs(EllipseDistance(x, y, hx - t * 0.5f, hy - t * 0.5f)) - t * 0.5f;
            });
            return;
        }
        case Shape::Triangle: {  // pointing up
            std::array<P, 3> v{{{0, -hy}, {hx, hy}, {-hx, hy}}};
            Fill(outW, outH, cs, sn, out, false,
                 [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        case Shape::Diamond: {
            std::array<P, 4> v{{{0, -hy}, {hx, 0}, {0, hy}, {-hx, 0}}};
            Fill(outW, outH, cs, sn, out, false,
                 [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        case Shape::Star: {  // five points, one straight up
            std::array<P, 10> v{};
            for (size_t i = 0; i < v.size(); ++i) {
                float r = (i % 2 == 0) ? 1.0f : 0.42f;
                float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
                v[i] = {std::cos(a) * r * hx, std::sin(a) * r * hy + hy * 0.1f};
            }
            Fill(outW, outH, cs, sn, out, false,
                 [&](float x, float y) { return PolygonDistance(x, y, v); });
            return;
        }
        default:
            Fill(outW, outH, cs, sn, out, upright,
                 [&](float x, float y) { return BoxDistance(x, y, hx, hy); });
            return;
    }
}

}  // namespace velmora
