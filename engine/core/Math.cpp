#include "engine/core/Math.h"

namespace velmora {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    float len = axis.Length();
    if (len == 0.0f) return Identity();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // Rotation about z, then x, then y: q = qy * qx * qz.
    return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v)
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

static float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0;
    return a;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler() for the z-x-y order.
    float sinX = 2.0f * (w * x - y * z);
    sinX = Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
        // At the pole only y+z (or y-z) is defined; put it all in y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

}  // namespace velmora
