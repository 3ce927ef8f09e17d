/*
 * Registers the pay counter's slot type; its queueing behaviour comes from WaitingLine unchanged.
 */
#include "game/seating/CounterWaitingLine.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void CounterWaitingLine::Reflect(engine::FieldTable<CounterWaitingLine>& t) {
    t.Inherit<WaitingLine>();
}

SAKANOVA_REGISTER_COMPONENT(CounterWaitingLine)

}  // namespace sakanova
