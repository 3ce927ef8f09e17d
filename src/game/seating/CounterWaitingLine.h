#pragma once
// A slot of the pay counter's line; the head slot knows the till its customer pays at.
#include "game/seating/WaitingLine.h"

namespace sakanova {

class CounterSeat;

class CounterWaitingLine : public WaitingLine {
    SAKANOVA_COMPONENT(CounterWaitingLine)
  public:
    CounterSeat* Counter = nullptr;

    static void Reflect(engine::FieldTable<CounterWaitingLine>& t);
};

}  // namespace sakanova
