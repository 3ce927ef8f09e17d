/*
 * Registers the table's chef marker with the fields of its base class and adds no behaviour.
 */
#include "game/stations/Sushibar_ChefChecker_Table.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Sushibar_ChefChecker_Table::Reflect(engine::FieldTable<Sushibar_ChefChecker_Table>& t) {
    t.Inherit<Sushibar_ChefChecker>();
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_ChefChecker_Table)

}  // namespace sakanova
