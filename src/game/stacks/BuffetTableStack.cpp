#include "game/stacks/BuffetTableStack.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/CustomerStack.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BuffetTableStack)

namespace {
constexpr float kTrayFlight = 0.6f;  // seconds: a dish from the tray onto the table
}  // namespace

void BuffetTableStack::Reflect(engine::FieldTable<BuffetTableStack>& t) {
    t.Inherit<Stack>();
}

void BuffetTableStack::AddStack(PickupObject* item, bool direct) {
    (void)item;
    (void)direct;
    EnsureSlots(StackCount());
}

void BuffetTableStack::AddStackFoodObject(Sushibar_FoodObject* food) {
    if (!food) return;
    foodObjectList.push_back(food);
    // The table slot of the new count is made first: a dish is never seated on a slot that
    // is not there yet.
    int n = StackCount();
    EnsureSlots(n);
    SnapToSlot(food->transform(), transformList[static_cast<size_t>(n - 1)]);
}

Sushibar_FoodObject* BuffetTableStack::PickupFood() {
    if (foodObjectList.empty()) return nullptr;
    Sushibar_FoodObject* food = foodObjectList.back();
    foodObjectList.pop_back();
    return food;
}

void BuffetTableStack::MoveFood(CustomerStack* tray, bool fly) {
    if (!tray) return;
    while (Sushibar_FoodObject* food = tray->PickupFood()) {
        engine::Vec3 from = food->MoveObjectPosition();
        AddStackFoodObject(food);
        food->ShowDish(true);
        if (fly) food->SetFly(from, kTrayFlight);
    }
}

}  // namespace sakanova
