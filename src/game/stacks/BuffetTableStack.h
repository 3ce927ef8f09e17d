#pragma once
// The dishes on a buffet dining table in front of one chair: the customer's tray is emptied
// onto it and the customer eats from its top. Table slots rise straight up from the base and
// stay when dishes leave; nothing is handed over by walking carriers.
#include <vector>

#include "game/stacks/Stack.h"

namespace sakanova {

class CustomerStack;
class Sushibar_FoodObject;

class BuffetTableStack : public Stack {
    SAKANOVA_COMPONENT(BuffetTableStack)
  public:
    std::vector<Sushibar_FoodObject*> foodObjectList;  // the dishes on the table, bottom first

    int StackCount() const override { return static_cast<int>(foodObjectList.size()); }
    bool Max() const override { return false; }
    // Items are not kept on the table: only makes sure a table slot exists for the count.
    void AddStack(PickupObject* item, bool direct) override;
    // Seats the dish on the table slot of its place, at rest.
    void AddStackFoodObject(Sushibar_FoodObject* food);
    // Takes the top dish off the table (its table slot stays); none when the table is bare.
    Sushibar_FoodObject* PickupFood();
    // Every dish of the tray comes onto the table, the top of the tray first; with `fly` each
    // flies from where it stood on the tray.
    void MoveFood(CustomerStack* tray, bool fly);

    static void Reflect(engine::FieldTable<BuffetTableStack>& t);
};

}  // namespace sakanova
