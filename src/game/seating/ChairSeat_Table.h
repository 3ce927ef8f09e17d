#pragma once
// A chair at a long table: the table puts each dish on the plate place in front of the chair
// and the seated customer eats it where it landed, with no second flight.
#include "engine/scene/ObjectRef.h"
#include "game/seating/ChairSeat.h"

namespace sakanova {

class Sushibar;
class Sushibar_FoodObject;

class ChairSeat_Table : public ChairSeat {
    SAKANOVA_COMPONENT(ChairSeat_Table)
  public:
    // ---- editor values ----
    engine::ObjectRef<sakanova::Sushibar> m_parentTable;
    engine::ObjectRef<Sushibar_FoodObject> m_foodObject;  // the plate place in front of the chair

    sakanova::Sushibar* Sushibar() const;
    Sushibar_FoodObject* FoodObject() const;

    // The owner's eat action, and an empty plate place.
    void Initialize(EatAction eatAction) override;
    // The table moved the chair: a seated customer goes back onto the seat.
    void PositionChange() override;
    // A dish lying still on the plate place is eaten there, if the plate pile has room.
    void EatWaitingDish();

    static void Reflect(engine::FieldTable<ChairSeat_Table>& t);
};

}  // namespace sakanova
