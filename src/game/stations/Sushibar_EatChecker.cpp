/*
 * Registers the plain eat zone component and exposes its chair reference as a field that derived
 * zones inherit.
 */
#include "game/stations/Sushibar_EatChecker.h"

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_EatChecker)

void Sushibar_EatChecker::Reflect(engine::FieldTable<Sushibar_EatChecker>& t) {
    t.Field("m_sushibarChair", &Sushibar_EatChecker::m_sushibarChair);
}

}  // namespace sakanova
