/*
 * Registers the route marker; its next link comes from Initialize, not from reflected data.
 */
#include "game/seating/VisitLine.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void VisitLine::Reflect(engine::FieldTable<VisitLine>& t) {
    t.Inherit<CustomerSeat>();
}

SAKANOVA_REGISTER_COMPONENT(VisitLine)

}  // namespace sakanova
