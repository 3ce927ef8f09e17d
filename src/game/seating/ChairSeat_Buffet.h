#pragma once
// A chair at a buffet dining table: the customer brings a tray, empties it onto the table's
// pile in front of the chair and eats the dishes one by one. The save keeps the dishes still
// on the table for the chair's number, so a restart seats the customer with them again.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/seating/ChairSeat.h"

namespace sakanova {

class BuffetTableStack;
class CustomerStack;

class ChairSeat_Buffet : public ChairSeat {
    SAKANOVA_COMPONENT(ChairSeat_Buffet)
  public:
    engine::ObjectRef<sakanova::BuffetTableStack> m_buffetTableStack;
    std::vector<int> m_foodTypeList;  // the dishes brought that are not eaten yet

    sakanova::BuffetTableStack* BuffetTableStack() const;
    // Records the customer and saves the dishes on its tray for this chair, with a bill of 0.
    void SeatCustomer(CustomerContoller* customer) override;
    // A saved customer back at this chair: the saved dishes and bill are left as stored.
    void Load_SeatCustomer(CustomerContoller* customer);
    // The tray's dishes come onto the table, then the first is eaten.
    void MoveFood(CustomerStack* tray, bool fly);
    // The next dish from the table, unless the plate pile is full.
    void SetTargetFood(bool fly);
    // Eating at a buffet takes its full time whatever the boost.
    void Eating(PickupObjectType sushiType, std::vector<PickupObject*> foods) override;

    static void Reflect(engine::FieldTable<ChairSeat_Buffet>& t);

  private:
    void SaveFoodList();
    void FinishBuffetEating(PickupObjectType sushiType,
                            const std::vector<engine::ObjectRef<PickupObject>>& foods);
};

}  // namespace sakanova
