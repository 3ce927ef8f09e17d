#pragma once
// A buffet dining table: a small group of chairs where customers eat what they took. Each
// chair eats from the pile of dishes in front of it; an eaten dish's slot goes back to the
// idle food slots.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class ChairSeat;
class ChairSeat_Buffet;
class Sushibar_FoodObject;

class Table_Buffet : public engine::Component {
    SAKANOVA_COMPONENT(Table_Buffet)
  public:
    std::vector<ChairSeat_Buffet*> ChairList;

    int ChairCount() const { return static_cast<int>(ChairList.size()); }
    // The chair joins the table and eats through its EatAction.
    void Regist(ChairSeat_Buffet* chair);
    // Appends every chair without a customer.
    void GetBlankChair(std::vector<ChairSeat*>& list) const;
    // The chair eats the dish, a short hop from the table.
    void EatAction(ChairSeat* chair, Sushibar_FoodObject* slot, bool fly);

    static void Reflect(engine::FieldTable<Table_Buffet>& t);
};

}  // namespace sakanova
