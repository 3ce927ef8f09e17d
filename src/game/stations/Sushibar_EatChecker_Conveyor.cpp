#include "game/stations/Sushibar_EatChecker_Conveyor.h"

#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

void Sushibar_EatChecker_Conveyor::Reflect(engine::FieldTable<Sushibar_EatChecker_Conveyor>& t) {
    t.Inherit<Sushibar_EatChecker>();
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_EatChecker_Conveyor)

void Sushibar_EatChecker_Conveyor::OnTriggerEnter(engine::TriggerBody* body) {
    auto* slot = body ? body->gameObject()->GetComponentInParent<Sushibar_FoodObject>() : nullptr;
    ChairSeat* chair = m_sushibarChair.Get();
    if (!slot || slot->IsEmpty() || !chair) return;
    // The customer's thought bubble over a full plate pile belongs to the chairs; the chair
    // clears it itself once its pile has room.
    if (!chair->Eat && chair->Sit && chair->HasCustomer()) chair->SetTargetFood(slot, true);
}

}  // namespace sakanova
