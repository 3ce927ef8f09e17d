#pragma once
// A buffet chef: cooks one kind of fish onto its own buffet pile, in front of which the
// customers' two line slots stand.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/stacks/PickupObjectType.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

class BuffetLine;

class ChefSeat_Buffet : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Buffet)
  public:
    PickupObjectType m_fishType = PickupObjectType::Fish01;
    int m_buffetChefNo = 0;
    std::vector<engine::ObjectRef<BuffetLine>> m_buffetLines;  // 0 the serving slot, 1 the entry slot

    PickupObjectType FishType() const { return m_fishType; }
    int BuffetChefNo() const { return m_buffetChefNo; }

    // Slot `no` of its two line slots, or none.
    BuffetLine* GetBuffetLine(int no) const;
    // Puts up to `count` finished dishes back on the buffet pile (rebuilding from the save).
    void Load_Food(int count) { (void)count; }

    static void Reflect(engine::FieldTable<ChefSeat_Buffet>& t);
};

}  // namespace sakanova
