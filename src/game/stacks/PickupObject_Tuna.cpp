/*
 * Shows how much of a tuna is left by hiding its slices from the front of the array.
 */
#include "game/stacks/PickupObject_Tuna.h"

#include "engine/scene/Reflect.h"
#include "game/core/VariableManager.h"

namespace sakanova {

void PickupObject_Tuna::Reflect(engine::FieldTable<PickupObject_Tuna>& t) {
    t.Inherit<PickupObject>();
    t.Field("m_pieces", &PickupObject_Tuna::m_pieces);
}

SAKANOVA_REGISTER_COMPONENT(PickupObject_Tuna)

void PickupObject_Tuna::SetPieceCount(int count) {
    int total = VariableManager::instance()->TunaPieceCount;
    // With a total of 8 and a count of 3, indexes 5 to 7 show. The signed compare matters: a count
    // above the total gives a negative limit and shows all.
    for (size_t i = 0; i < m_pieces.size(); ++i)
        if (engine::GameObject* piece = m_pieces[i].Get())
            piece->SetActive(static_cast<int>(i) >= total - count);
}

}  // namespace sakanova
