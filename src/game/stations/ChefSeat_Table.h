#pragma once
// A table chef: cooks over a fire on the board with a knife in each hand, and serves the
// table's plate slots. The fire burns while he cooks and flares at every finished dish.
#include "engine/scene/ObjectRef.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

class Sushibar;
class Effect_CookFire;

class ChefSeat_Table : public ChefSeat {
    SAKANOVA_COMPONENT(ChefSeat_Table)
  public:
    engine::ObjectRef<engine::Transform> m_cleaverParent2;
    engine::ObjectRef<engine::GameObject> m_cleaver2;
    engine::ObjectRef<Sushibar> m_parentSushibar;

    engine::ObjectRef<engine::GameObject> m_cleaverCopy2;
    engine::Vec3 m_cleaverPosition2{0};
    engine::Quat m_cleaverRotation2{1, 0, 0, 0};
    engine::ObjectRef<Effect_CookFire> m_cookFire;

    void Initialize() override;
    bool FireBurning() const { return m_fireOn; }

    static void Reflect(engine::FieldTable<ChefSeat_Table>& t);

  protected:
    void CookSetting() override;
    void CookComplete() override;
    void EqupCleaver(bool equip) override;
    void PositionChange() override;
    void InteractionStayOut() override;

  private:
    void SetFire(bool on);
    bool m_fireOn = false;
};

}  // namespace sakanova
