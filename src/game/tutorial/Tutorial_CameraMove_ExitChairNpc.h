#pragma once
// The camera glides to the first customer who gets up from a bar.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class ChairSeat;
class CustomerContoller;
class Sushibar;

class Tutorial_CameraMove_ExitChairNpc : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CameraMove_ExitChairNpc)
  public:
    engine::ObjectRef<Sushibar> m_sushibar;
    std::vector<ChairSeat*> m_chairSeatList;
    engine::ObjectRef<engine::Transform> m_target;
    std::vector<engine::ObjectRef<CustomerContoller>> m_enterCustomerList;  // same order as the chairs

    void Execute() override;
    void Update() override;
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_CameraMove_ExitChairNpc>& t);
};

}  // namespace sakanova
