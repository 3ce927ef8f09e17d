/*
 * Opens a table like any ObjectInteraction and then registers its chairs with the table, whether
 * it was bought earlier or just now.
 */
#include "game/progress/ObjectInteractionTable.h"

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/stations/Table_Buffet.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionTable)

void ObjectInteractionTable::Reflect(engine::FieldTable<ObjectInteractionTable>& t) {
    t.Inherit<ObjectInteraction>();
    t.Field("m_tableNo", &ObjectInteractionTable::m_tableNo);
    t.Field("m_tableBuffet", &ObjectInteractionTable::m_tableBuffet);
    t.Field("m_chairs", &ObjectInteractionTable::m_chairs);
}

void ObjectInteractionTable::RegistChairs() {
    Table_Buffet* table = m_tableBuffet.Get();
    // Without a table there is nothing to register with; empty chair references are skipped one by
    // one.
    if (!table) return;
    for (const auto& c : m_chairs)
        if (ChairSeat_Buffet* chair = c.Get()) table->Regist(chair);
}

void ObjectInteractionTable::Initialize(bool open) {
    ObjectInteraction::Initialize(open);
    // A closed table keeps its chairs unregistered until OpenAnimation runs.
    if (open) RegistChairs();
}

void ObjectInteractionTable::OpenAnimation(bool init) {
    ObjectInteraction::OpenAnimation(init);
    RegistChairs();
}

}  // namespace sakanova
