#pragma once
// The chef marker of a table: tables hand out their plate slots themselves, so it only marks
// where the chef works.
#include "game/stations/Sushibar_ChefChecker.h"

namespace sakanova {

class Sushibar_ChefChecker_Table : public Sushibar_ChefChecker {
    SAKANOVA_COMPONENT(Sushibar_ChefChecker_Table)
  public:
    static void Reflect(engine::FieldTable<Sushibar_ChefChecker_Table>& t);
};

}  // namespace sakanova
