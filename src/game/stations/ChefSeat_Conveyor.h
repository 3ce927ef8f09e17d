#pragma once
// A chef at the conveyor bar: finished dishes go onto empty belt slots passing in front.
#include "game/stations/ChefSeat.h"

namespace sakanova {

class ChefSeat_Conveyor : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Conveyor)
  public:
    static void Reflect(engine::FieldTable<ChefSeat_Conveyor>& t) { t.Inherit<ChefSeat>(); }
};

}  // namespace sakanova
