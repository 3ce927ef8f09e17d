#pragma once
// A buffet cook's counter: finished dishes set out in food slots on a column-row grid, taken
// off the top by customers. A cook reserves the next place before the dish flies in, so the
// counter counts reserved places with the dishes; it is full at the cook storage capacity.
// Slots are made on demand from the food slot template (FoodObject) and kept.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "game/stacks/Direction.h"
#include "game/stacks/Stack.h"

namespace sakanova {

class Sushibar_FoodObject;

class BuffetStack : public Stack {
    SAKANOVA_COMPONENT(BuffetStack)
  public:
    // ---- editor values ----
    Direction m_direction = Direction::Up;  // layers, spaced by m_height
    Direction m_direction2 = Direction::Right;
    float m_height2 = 0.75f;  // columns
    Direction m_direction3 = Direction::Forward;
    float m_height3 = 0.35f;                 // rows
    engine::Vec3 m_localEulerAngle{0};       // every slot's local turn, degrees
    engine::IntRange m_stackColumRow{1, 1};  // columns, rows of one layer

    // ---- state ----
    int m_stackCount = 0;                              // dishes set out and places reserved
    std::vector<Sushibar_FoodObject*> foodObjectList;  // bottom first

    int StackCount() const override { return m_stackCount; }
    // The cook storage upgrade of every chef seat, rounded half to even.
    static int Capacity();
    bool Max() const override { return m_stackCount >= Capacity(); }
    int RemainCount() const override { return Capacity() - m_stackCount; }
    // Dishes are not pickup objects: nothing is put on a counter this way.
    void AddStack(PickupObject* item, bool direct) override {
        (void)item;
        (void)direct;
    }
    // Reserves the next place (making its slot when there is none); with `direct` the dish
    // is there at once, plate hidden. False, nothing reserved, when no slot could be made.
    bool AddStack(PickupObjectType dishType, bool direct);
    // The top place, or none on an empty counter.
    Sushibar_FoodObject* GetFoodObject() const;
    // Takes the top dish off the counter; the slot now belongs to the taker.
    Sushibar_FoodObject* PickupFoodObject();

    static void Reflect(engine::FieldTable<BuffetStack>& t);

  private:
    Sushibar_FoodObject* MakeSlot(int n);

    bool m_slotFailureLogged = false;  // a waiting cook asks every frame: said once
};

}  // namespace sakanova
