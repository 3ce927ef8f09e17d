/*
 * Keeps a buffet customer's tray as two lists, the food slots and their dish types, which are
 * changed together whenever a dish is added or taken. Tray points are made when the count first
 * needs them and outlive the dishes. Slots come from FoodSlotPool when a tray is rebuilt from
 * saved types and go back to it on Clear(), while a slot taken with PickupFood() leaves with the
 * caller.
 */
#include "game/stacks/CustomerStack.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/characters/CustomerContoller.h"
#include "game/core/VariableManager.h"
#include "game/stacks/FoodSlotPool.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

void CustomerStack::Reflect(engine::FieldTable<CustomerStack>& t) {
    t.Inherit<Stack>();
    t.Field("m_customer", &CustomerStack::m_customer);
}

SAKANOVA_REGISTER_COMPONENT(CustomerStack)

void CustomerStack::Clear() {
    // Dishes still on a tray from an earlier round (a restaurant left mid-buffet) go back
    // with their slots rather than ride along with the next customer.
    for (Sushibar_FoodObject* food : m_foodObjectList) FoodSlotPool::Return(food);
    m_foodObjectList.clear();
    m_foodTypeList.clear();
}

void CustomerStack::EnsureTrayPoints(int count) {
    engine::Transform* base = StackBase();
    // Only missing points are made: with 2 points and a count of 3, one is added at 2 × m_height.
    while (static_cast<int>(transformList.size()) < count) {
        float k = static_cast<float>(transformList.size());
        engine::Transform* t = scene()->CreateObject("OT", base)->transform();
        t->SetLocalScale(engine::Vec3(1));
        t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        t->SetLocalPosition(engine::kUp * (m_height * k));
        transformList.push_back(t);
    }
}

void CustomerStack::AddStack(PickupObject* item, bool direct) {
    (void)item;
    (void)direct;
    EnsureTrayPoints(StackCount());
}

void CustomerStack::AddStackFoodObject(Sushibar_FoodObject* food) {
    if (!food) return;
    m_foodObjectList.push_back(food);
    m_foodTypeList.push_back(static_cast<int>(food->SushiType));
    // Read after the push, so it includes this dish: the first one gives n = 1 and sits on point
    // 0.
    int n = StackCount();
    EnsureTrayPoints(n);
    SnapToSlot(food->transform(), transformList[n - 1]);
}

Sushibar_FoodObject* CustomerStack::PickupFood() {
    if (m_foodObjectList.empty()) return nullptr;
    Sushibar_FoodObject* food = m_foodObjectList.back();
    m_foodObjectList.pop_back();
    if (food) {
        // The first entry of the same type goes, which need not be the one added with this dish:
        // from types 5, 7, 5 taking the top leaves 7, 5. The list is right as a tally of types but
        // not as the order on the tray.
        auto it = std::find(m_foodTypeList.begin(), m_foodTypeList.end(), static_cast<int>(food->SushiType));
        if (it != m_foodTypeList.end()) m_foodTypeList.erase(it);
    }
    return food;
}

void CustomerStack::LoadFoodList(const std::vector<int>& types) {
    for (int type : types) {
        std::string error;
        Sushibar_FoodObject* food = FoodSlotPool::Take(this, StackBase(), &error);
        if (!food) {
            engine::Log::Write("CustomerStack : no food slot from '" +
                               VariableManager::instance()->FoodObject + "' (" + error + "), dish " +
                               std::to_string(type) + " left off the tray");
            continue;
        }
        // Set before the slot is added, because AddStackFoodObject reads the slot's SushiType into
        // the type list.
        food->SetDish(static_cast<PickupObjectType>(type), true);
        AddStackFoodObject(food);
    }
}

}  // namespace sakanova
