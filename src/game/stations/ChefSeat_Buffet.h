#pragma once
// A buffet chef: cooks one kind of fish onto its own buffet pile, in front of which the
// customers' two line slots stand. Every dish it puts out is counted in the save.
#include <string>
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
    // The picture its sign boards show: "Texture/" and the fish's name.
    std::string SignSprite() const;

    // Slot `no` of its two line slots, or none.
    BuffetLine* GetBuffetLine(int no) const;
    // Appends its line slots to `list`.
    void RegistBuffetLine(std::vector<BuffetLine*>& list) const;
    // Puts up to `count` finished dishes back on the buffet pile (rebuilding from the save).
    void Load_Food(int count) { (void)count; }

    static void Reflect(engine::FieldTable<ChefSeat_Buffet>& t);

  protected:
    void CookComplete() override;
    // One more dish on the buffet pile, in the save.
    void CountBuffetFood();
};

}  // namespace sakanova
