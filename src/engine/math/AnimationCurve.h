#pragma once
// A keyframed curve with Hermite tangents, read on [0, 1] by the game (payment ticks,
// arcs of flying items, growth of the money take).
#include <vector>

namespace sakanova::engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // Values outside the key range hold the first or last key's value.
    float Evaluate(float t) const;
    const std::vector<CurveKey>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }

  private:
    std::vector<CurveKey> m_keys;
};

}  // namespace sakanova::engine
