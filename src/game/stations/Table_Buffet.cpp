#include "game/stations/Table_Buffet.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat_Buffet.h"

namespace sakanova {

void Table_Buffet::Reflect(engine::FieldTable<Table_Buffet>& t) {
    (void)t;
}

SAKANOVA_REGISTER_COMPONENT(Table_Buffet)

// Serving the chair from the table's pile joins with the buffet.
void Table_Buffet::Regist(ChairSeat_Buffet* chair) {
    if (chair && std::find(ChairList.begin(), ChairList.end(), chair) == ChairList.end())
        ChairList.push_back(chair);
}

void Table_Buffet::GetBlankChair(std::vector<ChairSeat*>& list) const {
    for (ChairSeat_Buffet* c : ChairList)
        if (!c->HasCustomer()) list.push_back(c);
}

}  // namespace sakanova
