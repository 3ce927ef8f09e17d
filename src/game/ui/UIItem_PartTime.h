#pragma once
// One row of the staff popup: a kind of part-time staff, shown hired and permanent (part-time
// staff come with the stage and never leave).
#include "game/core/CharacterType.h"

namespace sakanova {

class UIItem_PartTime {
  public:
    explicit UIItem_PartTime(CharacterType npcType = CharacterType::Fishing) : m_npcType(npcType) {}
    void Initialize() { m_bound = true; }
    void Set();
    // The row's button: with the staff member already hired it only refreshes the row.
    void OnClickHire();

    CharacterType m_npcType;
    bool m_hiredObject = false, m_firedObject = true, m_permanent = false, m_hiredTimer = false;

  private:
    bool m_bound = false;
};

}  // namespace sakanova
