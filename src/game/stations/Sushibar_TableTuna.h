#pragma once
// A tuna table: a chef cuts slices from a whole tuna onto plates in front of its chairs, and
// each customer pays every slice into the chair's own money pile.
#include "engine/scene/ObjectRef.h"
#include "game/stations/Sushibar.h"
#include "game/stations/TablePlates.h"

namespace sakanova {

class TunaStack;

class Sushibar_TableTuna : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_TableTuna)
  public:
    engine::ObjectRef<sakanova::TunaStack> m_tunaStack;  // holds the one tuna, or nothing

    // ---- state ----
    TablePlates m_foodObjectDictionary;  // slice plate → its chair

    // 1 while a tuna with slices left lies on the table, else 0.
    int StackCount() const;
    void Initialize(int no) override;
    // Puts a tuna with `count` slices left on the table (rebuilding from the save); a
    // negative count means no tuna.
    void SetTunaPiece(int count);
    void Regist(ChairSeat* chair) override;
    // The chef's slices go onto the blank plates of the table.
    void Regist(ChefSeat* chefSeat) override;
    void CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot,
                    const engine::Vec3& start) override;
    // The chairs' money piles first; then each saved slice goes to a seated customer who is
    // not eating, one each, the rest staying in `foods`.
    void Load_SetFood(std::vector<int>& foods) override;
    void SetSushibarScale(bool init) override;
    Sushibar_FoodObject* GetBlankFoodObject() const { return m_foodObjectDictionary.GetBlank(); }

    static void Reflect(engine::FieldTable<Sushibar_TableTuna>& t);
};

}  // namespace sakanova
