#pragma once
// A buffet dining table: a small group of chairs where customers eat what they took.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class ChairSeat;
class ChairSeat_Buffet;

class Table_Buffet : public engine::Component {
    SAKANOVA_COMPONENT(Table_Buffet)
  public:
    std::vector<ChairSeat_Buffet*> ChairList;

    int ChairCount() const { return static_cast<int>(ChairList.size()); }
    void Regist(ChairSeat_Buffet* chair);
    // Appends every chair without a customer.
    void GetBlankChair(std::vector<ChairSeat*>& list) const;

    static void Reflect(engine::FieldTable<Table_Buffet>& t);
};

}  // namespace sakanova
