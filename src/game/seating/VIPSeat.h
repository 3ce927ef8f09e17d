#pragma once
// Where the VIP guest waits to be served; one per stage.
#include "game/seating/CustomerSeat.h"

namespace sakanova {

class VIPSeat : public CustomerSeat {
    SAKANOVA_COMPONENT(VIPSeat)
  public:
    static void Reflect(engine::FieldTable<VIPSeat>& t);
};

}  // namespace sakanova
