#pragma once
// Vector and rotation types of the engine, with the few helpers that figures and items
// use every frame (move-towards, rotate-towards, clamping).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace sakanova::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 1.0f / 57.29578f;

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Moves `current` towards `target` by at most `maxDelta`, never overshooting.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);

// Turns `from` towards `to` by at most `maxDegrees`, never overshooting.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float AngleBetween(const Quat& a, const Quat& b);  // degrees in [0, 180]

Quat QuatFromEuler(const Vec3& degrees);  // applied Z, then X, then Y (yaw last)
Vec3 EulerFromQuat(const Quat& q);        // degrees, each in [0, 360)
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

inline const Vec3 kForward(0, 0, 1);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kRight(1, 0, 0);

}  // namespace sakanova::engine
