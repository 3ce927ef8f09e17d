/*
 * Steps values and rotations towards a target by a bounded amount, and converts between
 * quaternions, Euler degrees and facing directions. RotateTowards takes its angle from
 * AngleBetween, and EulerFromQuat relies on the axis order in QuatFromEuler, so those two must
 * change together.
 */
#include "engine/math/MathTypes.h"

namespace sakanova::engine {

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float dist = glm::length(d);
    // The zero test matters when maxDelta is negative: without it, equal points would divide by
    // zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // acos in its domain.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Angles under roughly 0.16 degrees read as 0, which makes RotateTowards finish exactly on its
    // target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle == 0.0f || angle <= maxDegrees) return to;
    return glm::slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

Quat QuatFromEuler(const Vec3& deg) {
    Quat qy = glm::angleAxis(deg.y * kDeg2Rad, kUp);
    Quat qx = glm::angleAxis(deg.x * kDeg2Rad, kRight);
    Quat qz = glm::angleAxis(deg.z * kDeg2Rad, kForward);
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
    // Inverse of QuatFromEuler (Y * X * Z order).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis, so roll is
    // set to 0 and yaw carries both.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float r) {
        float d = std::fmod(r * kRad2Deg, 360.0f);
        if (d < 0) d += 360.0f;
        // Rounding noise just below a full turn reads as 0: -0.0001 becomes 359.9999, then 0.
        if (d >= 359.9995f) d = 0.0f;
        return d;
    };
    return Vec3(wrap(x), wrap(y), wrap(z));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);  // looking straight up or down
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace sakanova::engine
