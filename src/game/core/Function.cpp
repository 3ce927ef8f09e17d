#include "game/core/Function.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace sakanova {

using engine::Vec2;
using engine::Vec3;

namespace {
// Raises a negative angle by 360. A hair below zero would round to exactly 360 in float; the
// angle is promised in [0, 360), so that comes back as 0.
float Wrap360(float angle) {
    if (angle < 0) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}
}  // namespace

std::string Function::GetMoneyString(int64_t money) {
    std::string s = std::to_string(money);
    int e = static_cast<int>(s.size()) - 1;
    if (money <= 0 || e < 3 || e >= 15) return s;
    static const char kUnits[] = {'k', 'M', 'B', 'T'};
    int group = e / 3 - 1;            // 0 for thousands
    int before = e % 3 + 1;           // 1, 2 or 3 digits before the point
    int after = before == 3 ? 1 : 2;  // digits are cut, never rounded
    return s.substr(0, before) + "." + s.substr(before, after) + kUnits[group];
}

float Function::GetAngle(const Vec2& from, const Vec2& to) {
    float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0.0f;
    float c = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    float angle = std::acos(c) * engine::kRad2Deg;
    float cross = from.x * to.y - from.y * to.x;
    if (cross < 0) angle = -angle;
    return Wrap360(angle);
}

float Function::GetAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0.0f;
    float c = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    float angle = std::acos(c) * engine::kRad2Deg;
    float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    angle *= sign;
    return Wrap360(angle);
}

float Function::GetAngle(float x, float y) {
    float angle = std::atan2(x, y) * engine::kRad2Deg;
    return Wrap360(angle);
}

Vec3 Function::GetBezier(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4, float ratio) {
    float t = engine::Clamp01(ratio);
    auto lerp = [t](const Vec3& a, const Vec3& b) { return a + (b - a) * t; };
    Vec3 a = lerp(p1, p2), b = lerp(p2, p3), c = lerp(p3, p4);
    Vec3 d = lerp(a, b), e = lerp(b, c);
    return lerp(d, e);
}

Vec2 Function::ScreenToUISpace(const engine::Canvas& canvas, const Vec2& screen) {
    // Canvas rectangle centred on the screen, its pivot in the middle.
    Vec2 scr = canvas.screenSize;
    if (scr.x <= 0 || scr.y <= 0) return Vec2(0);
    return (screen / scr - Vec2(0.5f)) * canvas.size;
}

Vec2 Function::WorldToUISpace(const engine::Camera& camera, const engine::Canvas& canvas, const Vec3& world) {
    const engine::Transform* ct = camera.transform();
    Vec3 camPos = ct->position();
    Vec3 fwd = ct->forward();
    Vec3 d = world - camPos;
    float len = glm::length(d);
    float facing = len < 0.00001f ? 0.0f : glm::dot(fwd, d / len);
    Vec3 p = world;
    if (facing <= 0.0f) {
        // Behind the camera: bring it just in front so it projects onto the correct side.
        float behind = -glm::dot(fwd, d);
        p = world + fwd * (behind * 1.01f);
        if (glm::dot(fwd, p - camPos) < camera.nearClip) p += fwd * camera.nearClip;
    }
    Vec3 s = camera.WorldToScreenPoint(p);
    Vec2 out = ScreenToUISpace(canvas, Vec2(s.x, s.y));
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) return Vec2(0);
    return out;
}

}  // namespace sakanova
