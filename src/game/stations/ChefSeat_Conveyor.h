#pragma once
// A chef at the conveyor bar: finished dishes go onto empty belt slots passing in front. The
// bar sets how a free slot is found (its checker in front of the seat) and what happens to
// the dish.
#include "game/stations/ChefSeat.h"

namespace sakanova {

class ChefSeat_Conveyor : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Conveyor)
  public:
    static void Reflect(engine::FieldTable<ChefSeat_Conveyor>& t);
};

}  // namespace sakanova
