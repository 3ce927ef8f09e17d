/*
 * Gives a buffet chef's pile its tuna table, on top of the usual buffet seat setup.
 */
#include "game/stations/ChefSeat_TunaBuffet.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/TunaStack.h"
#include "game/stations/Sushibar_TableTuna.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_TunaBuffet)

void ChefSeat_TunaBuffet::Reflect(engine::FieldTable<ChefSeat_TunaBuffet>& t) {
    t.Inherit<ChefSeat_Buffet>();
    t.Field("m_parentSushibar", &ChefSeat_TunaBuffet::m_parentSushibar);
}

void ChefSeat_TunaBuffet::Initialize() {
    ChefSeat_Buffet::Initialize();
    // Only a TunaStack takes the table; with any other pile the cast gives null.
    if (auto* pile = dynamic_cast<TunaStack*>(ObjectStack())) pile->Initialize(m_parentSushibar.Get());
}

}  // namespace sakanova
