#pragma once
// A small motion on a transform over time: once, back and forth, or looping, shaped by a
// curve. The kinds say what moves (position, rotation, scale); the base keeps the clock.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

enum class TweenPlayType : int32_t { Once = 0, PingPong = 1, Loop = 2 };

template <>
struct EnumNames<TweenPlayType> {
    static constexpr std::array<std::pair<const char*, TweenPlayType>, 3> Entries() {
        return {{{"Once", TweenPlayType::Once},
                 {"PingPong", TweenPlayType::PingPong},
                 {"Loop", TweenPlayType::Loop}}};
    }
};

class Tween : public Component {
    SAKANOVA_COMPONENT(Tween)
  public:
    ObjectRef<Transform> target;  // none: the tween's own object
    bool playAwake = false;
    bool randPlay = false;
    bool local = false;
    float startDelay = 0;
    float playTime = 1;
    float playDelay = 0;
    TweenPlayType tweenPlayType = TweenPlayType::Once;
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool reverse = false;
    float curTime = 0;
    float waitTime = 0;

    static void Reflect(FieldTable<Tween>& t);

    // Starts from the beginning, after `startDelay`.
    virtual void Play();
    // Puts the target where the curve value `ratio` says (not clamped).
    virtual void Process(float ratio) { (void)ratio; }

    void Awake() override;
    void Update() override;

  protected:
    Transform* Target() const;
};

}  // namespace sakanova::engine
