#pragma once
// Stateless helpers shared across the game: money texts, angles, curves, projecting world
// points onto the interface and parsing enumeration names from tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Camera.h"

namespace sakanova {

// Enumeration names come from engine::EnumNames (engine/meta/EnumNames.h).

class Function {
  public:
    static std::string GetMoneyString(int64_t money);
    static float GetAngle(const engine::Vec2& from, const engine::Vec2& to);
    static float GetAngle(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& axis);
    static float GetAngle(float x, float y);
    static engine::Vec3 GetBezier(const engine::Vec3& p1, const engine::Vec3& p2, const engine::Vec3& p3,
                                  const engine::Vec3& p4, float ratio);
    static engine::Vec2 WorldToUISpace(const engine::Camera& camera, const engine::Canvas& canvas,
                                       const engine::Vec3& world);
    static engine::Vec2 ScreenToUISpace(const engine::Canvas& canvas, const engine::Vec2& screen);

    // The member of T named exactly `name`, or none.
    template <class T>
    static std::optional<T> GetEnumType(std::string_view name) {
        return engine::EnumFromName<T>(name);
    }
    template <class T>
    static const char* GetEnumName(T value) {
        const char* n = engine::EnumToName(value);
        return n ? n : "";
    }
};

}  // namespace sakanova
