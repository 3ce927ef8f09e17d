/*
 * Holds the references and numbers that tie one chef seat to one sushi bar.
 */
#pragma once
// A buffet counter section with its chef seat.
#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class ChefSeat;
class Sushibar;

class BuffetInteraction : public ObjectInteraction {
    SAKANOVA_COMPONENT(BuffetInteraction)
  public:
    // The namespace is needed here because the ChefSeat() method hides the class name inside this
    // class.
    engine::ObjectRef<sakanova::ChefSeat> m_chefSeat;
    engine::ObjectRef<Sushibar> m_sushibar;
    int m_sushibarNo = 0;
    // Handed to the bar unchanged when the section is open or opens.
    int m_sushibarUpgradeLv = 0;

    int SushibarNo() const { return m_sushibarNo; }
    int SushibarUpgradeLv() const { return m_sushibarUpgradeLv; }
    sakanova::ChefSeat* ChefSeat() const;

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;

    static void Reflect(engine::FieldTable<BuffetInteraction>& t);
};

}  // namespace sakanova
