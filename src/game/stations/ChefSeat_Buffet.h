#pragma once
// A buffet chef: cooks one kind of fish onto its own buffet counter (a BuffetStack), in front
// of which the customers' two line slots stand. It reserves the counter's next place for each
// finished dish and waits with the dish done while the counter is full. Every dish it puts
// out is counted in the save.
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/PickupObjectType.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

class BuffetLine;
class BuffetStack;

class ChefSeat_Buffet : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Buffet)
  public:
    PickupObjectType m_fishType = PickupObjectType::Fish01;
    int m_buffetChefNo = 0;
    std::vector<engine::ObjectRef<BuffetLine>> m_buffetLines;  // 0 the serving slot, 1 the entry slot
    engine::ObjectRef<sakanova::BuffetStack> m_buffetStack;    // the counter it sets dishes out on

    PickupObjectType FishType() const { return m_fishType; }
    int BuffetChefNo() const { return m_buffetChefNo; }
    // The picture its sign boards show: "Texture/" and the fish's name.
    std::string SignSprite() const;

    // Slot `no` of its two line slots, or none.
    BuffetLine* GetBuffetLine(int no) const;
    // Appends its line slots to `list`.
    void RegistBuffetLine(std::vector<BuffetLine*>& list) const;
    // Puts up to `count` finished dishes back on the buffet pile (rebuilding from the save);
    // what does not fit is left off.
    void Load_Food(int count);
    // A customer takes the top dish off the counter, or none when it is empty.
    Sushibar_FoodObject* PickupFood();
    int BuffetStackCount() const;
    sakanova::BuffetStack* BuffetStack() const;

    static void Reflect(engine::FieldTable<ChefSeat_Buffet>& t);

  protected:
    // The counter's next place, reserved; none while the counter is full.
    Sushibar_FoodObject* GetBlank() override;
    void CookComplete() override;
    // One more dish on the buffet pile, in the save.
    void CountBuffetFood();
};

}  // namespace sakanova
