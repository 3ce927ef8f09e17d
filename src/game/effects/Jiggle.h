#pragma once
// A spring bone of a carried pile: each fixed step it turns to look at a point that chases
// where the bone would point at rest, so the pile sways behind a carrier that turns or stops.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class Jiggle : public engine::Component {
    SAKANOVA_COMPONENT(Jiggle)
  public:
    float m_targetDistance = 1;
    float m_tension = 3;
    float m_inercia = 0.85f;
    engine::Vec3 m_gravity{0, 10, 0};
    engine::ObjectRef<engine::Transform> m_target;
    engine::ObjectRef<engine::Transform> m_targetRoot;
    engine::Vec3 m_forceVec{0};
    engine::Vec3 m_resultVec{0};
    engine::Vec3 m_lookWPos{0};
    engine::Vec3 m_beforTargetWPos{0};
    engine::Vec3 m_beforeInerciaVec{0};

    // Stores the spring values and makes the rest-pose helpers ("TargetRoot" beside the bone,
    // "Target" `distance` ahead of it).
    void Initialize(float distance, float tension, float inercia, const engine::Vec3& gravity);
    // One spring step of `dt` seconds; `forward` (the carrier's facing) is the bone's up.
    void JiggleBoneUpdate(const engine::Vec3& forward, float dt);
    // The same with the engine's fixed step.
    void JiggleBoneUpdate(const engine::Vec3& forward);

    static void Reflect(engine::FieldTable<Jiggle>& t);
};

}  // namespace sakanova
