#pragma once
// A tuna table: a chef cuts slices from a whole tuna onto plates in front of its chairs.
#include "engine/scene/ObjectRef.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

class Stack;

class Sushibar_TableTuna : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_TableTuna)
  public:
    engine::ObjectRef<sakanova::Stack> m_tunaStack;  // holds the one tuna, or nothing

    int StackCount() const;
    // Puts a tuna with `count` slices left on the table (rebuilding from the save); a
    // negative count means no tuna.
    void SetTunaPiece(int count) { (void)count; }

    static void Reflect(engine::FieldTable<Sushibar_TableTuna>& t);
};

}  // namespace sakanova
