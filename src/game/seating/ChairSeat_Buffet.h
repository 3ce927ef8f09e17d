#pragma once
// A chair at a buffet dining table: the customer brings a tray and eats from the table's pile.
#include <vector>

#include "game/seating/ChairSeat.h"

namespace sakanova {

class ChairSeat_Buffet : public ChairSeat {
    SAKANOVA_COMPONENT(ChairSeat_Buffet)
  public:
    std::vector<int> m_foodTypeList;

    static void Reflect(engine::FieldTable<ChairSeat_Buffet>& t);
};

}  // namespace sakanova
