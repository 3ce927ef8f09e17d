#pragma once
// A chair at a tuna table. Its customer pays each slice into the chair's own money pile as
// soon as it is eaten, so it never queues at the counter.
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/seating/ChairSeat_Table.h"

namespace sakanova {

class MoneyObjectStack;

class ChairSeat_TableTuna : public ChairSeat_Table {
    SAKANOVA_COMPONENT(ChairSeat_TableTuna)
  public:
    // ---- editor values ----
    engine::ObjectRef<sakanova::MoneyObjectStack> m_moneyStack;
    std::string m_audio = "Cash";
    float m_audioStartTime = 0;

    sakanova::MoneyObjectStack* MoneyStack() const;
    // The tuna on the table is used up: no more slices can come.
    bool TunaGone() const;

    // Pays `payMoney` as bundles flying from the chair onto its pile; money short of a whole
    // bundle is not paid out. Returns the bundles paid.
    int AddMoneyStack(int payMoney);
    // Rebuilds the pile from the save, as many bundles as it shows (no flying).
    void LoadMoneyStack();

    static void Reflect(engine::FieldTable<ChairSeat_TableTuna>& t);
};

}  // namespace sakanova
