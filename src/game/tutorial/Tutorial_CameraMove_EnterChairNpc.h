#pragma once
// The camera glides to the first customer who sits down at a bar.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class ChairSeat;
class Sushibar;

class Tutorial_CameraMove_EnterChairNpc : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CameraMove_EnterChairNpc)
  public:
    engine::ObjectRef<Sushibar> m_sushibar;
    std::vector<ChairSeat*> m_chairSeatList;
    engine::ObjectRef<engine::Transform> m_target;

    void Execute() override;
    void Update() override;
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t);
};

}  // namespace sakanova
