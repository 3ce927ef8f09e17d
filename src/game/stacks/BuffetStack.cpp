/*
 * Holds dishes in slots on a grid, the last one added being the first taken. AddStack counts a
 * dish and draws a slot from the pool when none is left over; PickupFoodObject takes the top slot
 * out and hands it to the caller. foodObjectList and transformList must keep the same order, as
 * one index serves both.
 */
#include "game/stacks/BuffetStack.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/VariableManager.h"
#include "game/stacks/CarryCapacity.h"
#include "game/stacks/ColumnRowGrid.h"
#include "game/stacks/FoodSlotPool.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BuffetStack)

void BuffetStack::Reflect(engine::FieldTable<BuffetStack>& t) {
    t.Inherit<Stack>();
    t.Field("m_direction", &BuffetStack::m_direction);
    t.Field("m_direction2", &BuffetStack::m_direction2);
    t.Field("m_height2", &BuffetStack::m_height2);
    t.Field("m_direction3", &BuffetStack::m_direction3);
    t.Field("m_height3", &BuffetStack::m_height3);
    t.Field("m_localEulerAngle", &BuffetStack::m_localEulerAngle);
    t.Field("m_stackColumRow", &BuffetStack::m_stackColumRow);
}

int BuffetStack::Capacity() {
    return CarryCapacity::Capacity(WorkerUpgradeType::CookStorageUp, ChefSeat::CookStorageLv);
}

Sushibar_FoodObject* BuffetStack::MakeSlot(int n) {
    std::string error;
    Sushibar_FoodObject* slot = FoodSlotPool::Take(this, transform(), &error);
    if (!slot) {
        // A failure is logged once, not on every attempt; the next slot that is made clears the
        // flag.
        if (m_slotFailureLogged) return nullptr;
        m_slotFailureLogged = true;
        engine::Log::Write("BuffetStack : no food slot from '" + VariableManager::instance()->FoodObject +
                           "' (" + error + "), the cook waits");
        return nullptr;
    }
    m_slotFailureLogged = false;
    engine::Transform* t = slot->transform();
    t->SetLocalScale(engine::Vec3(1));
    t->SetLocalRotation(engine::QuatFromEuler(m_localEulerAngle));
    ColumnRowGrid grid{m_direction,  m_height,  m_direction2,   m_height2,
                       m_direction3, m_height3, m_stackColumRow};
    t->SetPosition(grid.Point(*StackBase(), n));
    return slot;
}

bool BuffetStack::AddStack(PickupObjectType dishType, bool direct) {
    // With two slots and a count of 2, the third dish needs a new slot, made for grid place 2. A
    // failure returns before the count goes up. Capacity is not checked here.
    if (static_cast<int>(foodObjectList.size()) < m_stackCount + 1) {
        Sushibar_FoodObject* slot = MakeSlot(static_cast<int>(foodObjectList.size()));
        if (!slot) return false;
        foodObjectList.push_back(slot);
        transformList.push_back(slot->transform());
    }
    ++m_stackCount;
    if (direct) GetFoodObject()->SetDish(dishType, false);
    return true;
}

Sushibar_FoodObject* BuffetStack::GetFoodObject() const {
    // Also null when the count has run ahead of the slots.
    if (m_stackCount <= 0 || m_stackCount > static_cast<int>(foodObjectList.size())) return nullptr;
    return foodObjectList[static_cast<size_t>(m_stackCount - 1)];
}

Sushibar_FoodObject* BuffetStack::PickupFoodObject() {
    Sushibar_FoodObject* top = GetFoodObject();
    if (!top) return nullptr;
    --m_stackCount;
    auto at = static_cast<size_t>(m_stackCount);
    // Removed from both lists but not destroyed, so the next AddStack makes a new slot for this
    // place.
    foodObjectList.erase(foodObjectList.begin() + static_cast<std::ptrdiff_t>(at));
    transformList.erase(transformList.begin() + static_cast<std::ptrdiff_t>(at));
    return top;
}

}  // namespace sakanova
