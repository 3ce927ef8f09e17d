#pragma once
// A section of a sushi bar: the chef seat and chairs it brings, and the bar level it raises
// the bar to.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class ChefSeat;
class ChairSeat;
class Sushibar;

class SushibarInteraction : public ObjectInteraction {
    SAKANOVA_COMPONENT(SushibarInteraction)
  public:
    engine::ObjectRef<sakanova::ChefSeat> m_chefSeat;
    std::vector<engine::ObjectRef<ChairSeat>> m_chairs;
    engine::ObjectRef<Sushibar> m_sushibar;
    int m_sushibarNo = 0;
    int m_sushibarUpgradeLv = 0;

    int SushibarNo() const { return m_sushibarNo; }
    int SushibarUpgradeLv() const { return m_sushibarUpgradeLv; }
    sakanova::ChefSeat* ChefSeat() const;
    const std::vector<engine::ObjectRef<ChairSeat>>& Chairs() const { return m_chairs; }

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;

    static void Reflect(engine::FieldTable<SushibarInteraction>& t);

  private:
    void RegistSeats();
};

}  // namespace sakanova
