#pragma once
// The conveyor bar: a counter of three pieces around a belt that lengthens with the level.
// Its chefs find empty slots through the checker in front of their seats; its chairs are fed
// by the eat zones the passing dishes enter.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

class Sushibar_ConveyorBelt;

class Sushibar_Conveyor : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_Conveyor)
  public:
    engine::ObjectRef<engine::Transform> m_leftBar;
    engine::ObjectRef<engine::Transform> m_centerBar;
    engine::ObjectRef<engine::Transform> m_rightBar;
    engine::ObjectRef<Sushibar_ConveyorBelt> m_sushibarRail;

    // The belt's fixed end first, then the bar.
    void Initialize(int no) override;
    // Saved dishes go onto random empty slots until the list or the empty slots run out.
    void Load_SetFood(std::vector<int>& foods) override;
    // Counter pieces and belt for the level (L = 2 × level); build dust unless restoring.
    void SetSushibarScale(bool init) override;
    // The chef also learns where its free slots come from: the checker in front of its seat.
    void Regist(ChefSeat* chefSeat) override;
    using Sushibar::Regist;

    Sushibar_ConveyorBelt* Belt() const { return m_sushibarRail.Get(); }

    static void Reflect(engine::FieldTable<Sushibar_Conveyor>& t);
};

}  // namespace sakanova
