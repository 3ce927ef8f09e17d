/*
 * Sets up a chef seat whose pile is told which tuna table it belongs to.
 */
#include "game/stations/ChefSeat_Tuna.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/TunaStack.h"
#include "game/stations/Sushibar_TableTuna.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Tuna)

void ChefSeat_Tuna::Reflect(engine::FieldTable<ChefSeat_Tuna>& t) {
    t.Inherit<ChefSeat>();
    t.Field("m_parentSushibar", &ChefSeat_Tuna::m_parentSushibar);
}

void ChefSeat_Tuna::Initialize() {
    ChefSeat::Initialize();
    // A missing pile or one of another kind casts to null and is left alone.
    if (auto* pile = dynamic_cast<TunaStack*>(ObjectStack())) pile->Initialize(m_parentSushibar.Get());
}

}  // namespace sakanova
