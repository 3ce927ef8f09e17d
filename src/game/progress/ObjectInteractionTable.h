/*
 * Ties a table to its chairs, so that both opening paths end by handing the chairs to the table.
 */
#pragma once
// A buffet dining table with its chairs.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class Table_Buffet;
class ChairSeat_Buffet;

class ObjectInteractionTable : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionTable)
  public:
    int m_tableNo = 0;
    // May be empty, in which case the chairs are not registered.
    engine::ObjectRef<Table_Buffet> m_tableBuffet;
    std::vector<engine::ObjectRef<ChairSeat_Buffet>> m_chairs;

    int TableNo() const { return m_tableNo; }
    const std::vector<engine::ObjectRef<ChairSeat_Buffet>>& Chairs() const { return m_chairs; }

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;

    static void Reflect(engine::FieldTable<ObjectInteractionTable>& t);

  private:
    // Called once the table is open, from Initialize or from OpenAnimation.
    void RegistChairs();
};

}  // namespace sakanova
