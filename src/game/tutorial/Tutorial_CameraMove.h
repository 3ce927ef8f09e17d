#pragma once
// The camera glides to a target, the stick held still meanwhile; success on arrival, or as soon
// as something else takes the camera. The stick comes back only with a move to the boss.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_CameraMove : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CameraMove)
  public:
    engine::ObjectRef<engine::Transform> m_target;

    void Execute() override;
    void Update() override;
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_CameraMove>& t);

  private:
    void Finish();
    bool m_running = false;
};

}  // namespace sakanova
