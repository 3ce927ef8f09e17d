#pragma once
// The camera glides to a target; success once it is no longer the camera's target.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_CameraMove : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CameraMove)
  public:
    engine::ObjectRef<engine::Transform> m_target;

    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_CameraMove>& t) {
        t.Inherit<Tutorial>();
        t.Field("m_target", &Tutorial_CameraMove::m_target);
    }
};

}  // namespace sakanova
