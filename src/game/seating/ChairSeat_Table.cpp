/*
 * Serves a seated customer from one fixed plate place. EatWaitingDish offers the dish lying there
 * through the base SetTargetFood, so the owner's eat action and the limit on used plates still
 * apply.
 */
#include "game/seating/ChairSeat_Table.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/core/PickupObjectState.h"
#include "game/stations/Sushibar.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChairSeat_Table)

void ChairSeat_Table::Reflect(engine::FieldTable<ChairSeat_Table>& t) {
    t.Inherit<ChairSeat>();
    t.Field("m_parentTable", &ChairSeat_Table::m_parentTable);
    t.Field("m_foodObject", &ChairSeat_Table::m_foodObject);
}

sakanova::Sushibar* ChairSeat_Table::Sushibar() const {
    return m_parentTable.Get();
}

Sushibar_FoodObject* ChairSeat_Table::FoodObject() const {
    return m_foodObject.Get();
}

void ChairSeat_Table::Initialize(EatAction eatAction) {
    ChairSeat::Initialize(std::move(eatAction));
    if (Sushibar_FoodObject* food = m_foodObject.Get()) food->Initialize();
}

void ChairSeat_Table::PositionChange() {
    CustomerContoller* customer = Customer.Get();
    // A customer can be recorded here before Seat has run; only one already sitting is carried
    // along with the chair.
    if (!Sit || !customer) return;
    const engine::Transform* seat = SeatTransform();
    if (!seat) seat = transform();
    customer->transform()->SetPositionAndRotation(seat->position(), seat->rotation());
}

void ChairSeat_Table::EatWaitingDish() {
    Sushibar_FoodObject* food = m_foodObject.Get();
    // A refused call is not remembered, so the owner has to ask again once the dish has landed or
    // the customer has sat down.
    if (Eat || !Sit || !food || food->IsEmpty()) return;
    // A dish still flying in is eaten once it has landed.
    if (food->PickupObjectState() != sakanova::PickupObjectState::Idle) return;
    SetTargetFood(food, false);
}

}  // namespace sakanova
