#pragma once
// An entry that points an on-screen arrow at something while it waits.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_GuideArrow : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow)
  public:
    engine::ObjectRef<engine::Transform> m_target;

    void Set(engine::Transform* target) { m_target.Reset(target); }

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow>& t);
};

}  // namespace sakanova
