#include "game/stations/Table_Buffet.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/stacks/FoodSlotPool.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

namespace {
constexpr float kEatFlight = 0.15f;  // seconds: the dish is right in front of the chair
}  // namespace

void Table_Buffet::Reflect(engine::FieldTable<Table_Buffet>& t) {
    (void)t;
}

SAKANOVA_REGISTER_COMPONENT(Table_Buffet)

void Table_Buffet::Regist(ChairSeat_Buffet* chair) {
    if (!chair || std::find(ChairList.begin(), ChairList.end(), chair) != ChairList.end()) return;
    ChairList.push_back(chair);
    chair->Initialize([this](ChairSeat* c, Sushibar_FoodObject* slot, bool fly) { EatAction(c, slot, fly); });
}

void Table_Buffet::GetBlankChair(std::vector<ChairSeat*>& list) const {
    for (ChairSeat_Buffet* c : ChairList)
        if (!c->HasCustomer()) list.push_back(c);
}

void Table_Buffet::EatAction(ChairSeat* chair, Sushibar_FoodObject* slot, bool fly) {
    if (!chair || !slot || slot->IsEmpty()) return;
    chair->Eating(slot, fly, kEatFlight);
    // The dish is off the slot now; its slot waits for the next dish set out on a counter.
    FoodSlotPool::Return(slot);
}

}  // namespace sakanova
