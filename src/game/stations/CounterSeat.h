#pragma once
// The pay counter's till: the worker there takes the waiting customer's payment onto the
// counter's money pile.
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class CounterSeat : public WorkerSeat {
    SAKANOVA_COMPONENT(CounterSeat)
  public:
    float m_counterTime = -1;
    float m_counterMaxTime = 1;

    // The money pile restored from the save joins with the counter's payments.
    void Initialize() override {}

    static void Reflect(engine::FieldTable<CounterSeat>& t) { t.Inherit<WorkerSeat>(); }
};

}  // namespace sakanova
