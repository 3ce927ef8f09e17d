#pragma once
// A buffet customer's tray: food slots (dishes on plates) stacked on tray points, not pickup
// objects. It never counts as full; the customer decides how much to take.
#include <vector>

#include "game/stacks/Stack.h"

namespace sakanova {

class CustomerContoller;
class Sushibar_FoodObject;

class CustomerStack : public Stack {
    SAKANOVA_COMPONENT(CustomerStack)
  public:
    engine::ObjectRef<CustomerContoller> m_customer;
    std::vector<int> m_foodTypeList;                     // the dish types on the tray
    std::vector<Sushibar_FoodObject*> m_foodObjectList;  // the food slots, bottom first

    const std::vector<int>& FoodTypeList() const { return m_foodTypeList; }
    int StackCount() const override { return static_cast<int>(m_foodObjectList.size()); }
    bool Max() const override { return false; }
    int RemainCount() const override { return 0; }
    void Initialize() override { Clear(); }
    // Empties the tray (leftover dishes go back with their slots); the tray points stay for
    // the next customer.
    void Clear();
    // Items are not kept on a tray: only makes sure a point exists for the slots counted.
    void AddStack(PickupObject* item, bool direct) override;
    // Puts a food slot on the tray, on the next point, at rest.
    void AddStackFoodObject(Sushibar_FoodObject* food);
    // Takes the top food slot off the tray (one entry of its type leaves the type list).
    Sushibar_FoodObject* PickupFood();
    // Rebuilds a tray from saved dish types: a new food slot per type, plate shown.
    void LoadFoodList(const std::vector<int>& types);

    static void Reflect(engine::FieldTable<CustomerStack>& t);

  private:
    // Tray point k sits k × m_height up in the tray's own space.
    void EnsureTrayPoints(int count);
};

}  // namespace sakanova
