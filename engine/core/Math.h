/*
 * Does float arithmetic on plain structs whose defaults are neutral: zero vectors, the identity
 * rotation, opaque white. Angles are given and returned in degrees and turned into radians inside
 * the functions. Rotations are expected to be unit quaternions, which nothing here enforces by
 * renormalising. The == operators compare exactly, while Approximately allows for rounding.
 */
#pragma once
// Small value types for positions, rotations, colours and rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace velmora {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Always inlined: the size-optimised game code called it for two comparisons.
    [[gnu::always_inline]] constexpr bool operator==(const Vec2& o) const {
        return x == o.x && y == o.y;
    }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    float Length() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vec2 Lerp2(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves from a towards b by at most maxDelta without overshooting.
    static Vec3 MoveTowards(Vec3 a, Vec3 b, float maxDelta) {
        Vec3 d = b - a;
        float len = d.Length();
        // Returning b itself, not a computed point, lets callers test arrival with ==. With
        // maxDelta 3, going from x = 0 to 10 gives 3, while from 8 the remaining 2 is within reach
        // and gives exactly 10. The zero test keeps a negative maxDelta from dividing by zero when
        // a equals b.
        if (len <= maxDelta || len == 0.0f) return b;
        return a + d / len * maxDelta;
    }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    // The same answer as == Identity(), asked of every level of every collider placed, on the
    // parts' bits: x, y and z are zero of either sign and w is exactly one (the one bit pattern
    // that equals 1), in a few integer steps without a branch.
    bool IsIdentity() const {
        uint64_t xy, zw;
        // Each copy takes two neighbouring floats, so this relies on x, y, z, w being declared in
        // that order with no gaps.
        std::memcpy(&xy, &x, sizeof xy);
        std::memcpy(&zw, &z, sizeof zw);
        constexpr uint64_t kSignsOff = 0x7fffffff7fffffffull;
        constexpr uint64_t kOneAndZero = uint64_t{0x3f800000}
                                         << 32;  // w = 1 over z = 0 (little-endian)
        // The XOR clears the upper half when w is exactly 1, and the mask then forgives the sign
        // of z in bit 31. The sign of w is kept, so w = -1 answers false even though it describes
        // the same rotation.
        return ((xy & kSignsOff) | ((zw ^ kOneAndZero) & ~uint64_t{0x80000000})) == 0;
    }
    // Degrees; applied about z first, then x, then y (the usual order for game objects).
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    static Quat AxisAngle(Vec3 axis, float degrees);
    Vec3 EulerAngles() const;
    // The right-hand factor is applied first: in a * b, a vector is turned by b and then by a.
    // Swapping the operands changes the result.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
    // The conjugate, which equals the inverse just for unit length. For (0, 0, 0, 2) the product
    // with it has w = 4, not 1.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Reads 0xRRGGBB: 0xFF8000 gives r = 1, g = 128/255 (about 0.5) and b = 0. Bits above the low
    // 24 are ignored, so alpha has to come through the second argument.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                a};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two adjacent
        // rectangles is in both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp(float v, float lo, float hi) {
    // If lo is greater than hi, the result is hi, since the upper bound is applied last.
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, with a floor of about 9.5e-7 for
    // values near zero. Around 1000 it is 0.001, so 1000 and 1000.0005 match; 0 and 0.00001 do
    // not.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace velmora
