/*
 * Registers the VIP seat, which behaves just as CustomerSeat does.
 */
#include "game/seating/VIPSeat.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void VIPSeat::Reflect(engine::FieldTable<VIPSeat>& t) {
    t.Inherit<CustomerSeat>();
}

SAKANOVA_REGISTER_COMPONENT(VIPSeat)

}  // namespace sakanova
