#pragma once
// The chef zone of the conveyor bar: belt slots, filled or empty, come and go with the belt.
#include "game/stations/Sushibar_ChefChecker.h"

namespace sakanova {

class Sushibar_ChefChecker_Conveyor : public Sushibar_ChefChecker {
    SAKANOVA_COMPONENT(Sushibar_ChefChecker_Conveyor)
  public:
    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;

    static void Reflect(engine::FieldTable<Sushibar_ChefChecker_Conveyor>& t);
};

}  // namespace sakanova
