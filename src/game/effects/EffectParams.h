#pragma once
// The parameters an effect is started with, by position. Each class reads its own (a coin
// reads its start, end, arrival callback, ...); a missing or mistyped one reads as the
// default given, so a wrong call shows a plain effect instead of failing.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

#include "engine/scene/Transform.h"

namespace sakanova {

using EffectParam = std::variant<std::monostate, bool, int64_t, float, engine::Transform*,
                                 std::function<void(int)>, std::function<void()>>;

class EffectParams {
  public:
    EffectParams() = default;
    EffectParams(std::initializer_list<EffectParam> values) : m_values(values) {}

    size_t size() const { return m_values.size(); }
    bool Bool(size_t i, bool fallback = false) const { return Get<bool>(i, fallback); }
    // Whole numbers; a float parameter is truncated.
    int64_t Int(size_t i, int64_t fallback = 0) const;
    // A number; a whole-number parameter is converted.
    float Float(size_t i, float fallback = 0) const;
    engine::Transform* TransformAt(size_t i) const { return Get<engine::Transform*>(i, nullptr); }
    std::function<void(int)> IntCallback(size_t i) const { return Get<std::function<void(int)>>(i, {}); }
    std::function<void()> Callback(size_t i) const { return Get<std::function<void()>>(i, {}); }

  private:
    template <class V>
    V Get(size_t i, V fallback) const {
        if (i >= m_values.size()) return fallback;
        if (const V* v = std::get_if<V>(&m_values[i])) return *v;
        return fallback;
    }
    std::vector<EffectParam> m_values;
};

inline int64_t EffectParams::Int(size_t i, int64_t fallback) const {
    if (i < m_values.size())
        if (const float* f = std::get_if<float>(&m_values[i])) return static_cast<int64_t>(*f);
    return Get<int64_t>(i, fallback);
}

inline float EffectParams::Float(size_t i, float fallback) const {
    if (i < m_values.size())
        if (const int64_t* n = std::get_if<int64_t>(&m_values[i])) return static_cast<float>(*n);
    return Get<float>(i, fallback);
}

}  // namespace sakanova
