#pragma once
// The eat zone of a conveyor chair. The zone sees only slots that carry a dish ("RailObject"),
// so an empty slot passing costs nothing; a dish entering is offered to a seated customer who
// is not already eating, and the chair takes it only while its plate pile has room.
#include "game/stations/Sushibar_EatChecker.h"

namespace sakanova {

class Sushibar_EatChecker_Conveyor : public Sushibar_EatChecker {
    SAKANOVA_COMPONENT(Sushibar_EatChecker_Conveyor)
  public:
    void OnTriggerEnter(engine::TriggerBody* body) override;

    static void Reflect(engine::FieldTable<Sushibar_EatChecker_Conveyor>& t);
};

}  // namespace sakanova
