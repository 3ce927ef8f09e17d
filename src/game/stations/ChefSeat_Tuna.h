#pragma once
// A tuna chef: cuts slices off the whole tuna on its table onto the table's slice plates.
// Without a tuna with slices left it sleeps, the bare fish still on the table.
#include "engine/scene/ObjectRef.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

class Sushibar_TableTuna;

class ChefSeat_Tuna : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Tuna)
  public:
    engine::ObjectRef<Sushibar_TableTuna> m_parentSushibar;

    void Initialize() override;

    static void Reflect(engine::FieldTable<ChefSeat_Tuna>& t);

  protected:
    void CookSetting() override { TunaCookSetting(); }
    void CookComplete() override { TunaCookComplete(); }
};

}  // namespace sakanova
