#pragma once
// The long table: a counter of three pieces that grows sideways with its level, with a
// plate place in front of every chair. The chef puts each dish straight on the plate place
// of a seated, waiting customer, who eats it where it landed.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/stations/Sushibar.h"
#include "game/stations/TablePlates.h"

namespace sakanova {

class ChairSeat_Table;

class Sushibar_Table : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_Table)
  public:
    // How far one level moves the pieces of the table along its length.
    static constexpr float kCenterStep = 2.1304f;
    static constexpr float kPieceStep = 4.2608f;
    static constexpr float kEndPieceOffset = 1.065f;
    static constexpr float kEndChairOffset = 3.25f;

    // ---- editor values ----
    engine::ObjectRef<engine::Transform> m_leftBar;
    engine::ObjectRef<engine::Transform> m_centerBar;
    engine::ObjectRef<engine::Transform> m_rightBar;
    engine::ObjectRef<engine::Transform> m_chefParent;
    engine::ObjectRef<engine::Transform> m_chairParent;
    std::vector<engine::ObjectRef<ChairSeat_Table>> m_sideSeats;  // the two end chairs
    engine::ObjectRef<engine::GameObject> m_navmeshCut;           // the table's cut in the floor

    // ---- state ----
    TablePlates m_foodObjectDictionary;  // plate place → its chair

    void Regist(ChairSeat* chair) override;
    // The chef's dishes go onto the blank plate places of the table.
    void Regist(ChefSeat* chefSeat) override;
    void CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot,
                    const engine::Vec3& start) override;
    // Saved dishes go to seated customers who are not eating, one each.
    void Load_SetFood(std::vector<int>& foods) override;
    void SetSushibarScale(bool init) override;
    // A plate place chosen at random among the empty ones whose chair has a seated customer
    // who is not eating; none when there is no such place.
    Sushibar_FoodObject* GetBlankFoodObject() const;

    static void Reflect(engine::FieldTable<Sushibar_Table>& t);
};

}  // namespace sakanova
