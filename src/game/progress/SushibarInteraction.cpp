#include "game/progress/SushibarInteraction.h"

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(SushibarInteraction)

void SushibarInteraction::Reflect(engine::FieldTable<SushibarInteraction>& t) {
    t.Inherit<ObjectInteraction>();
    t.Field("m_chefSeat", &SushibarInteraction::m_chefSeat);
    t.Field("m_chairs", &SushibarInteraction::m_chairs);
    t.Field("m_sushibar", &SushibarInteraction::m_sushibar);
    t.Field("m_sushibarNo", &SushibarInteraction::m_sushibarNo);
    t.Field("m_sushibarUpgradeLv", &SushibarInteraction::m_sushibarUpgradeLv);
}

sakanova::ChefSeat* SushibarInteraction::ChefSeat() const {
    return m_chefSeat.Get();
}

void SushibarInteraction::RegistSeats() {
    Sushibar* bar = m_sushibar.Get();
    if (!bar) return;
    if (sakanova::ChefSeat* chef = m_chefSeat.Get()) bar->Regist(chef);
    for (const auto& c : m_chairs)
        if (ChairSeat* chair = c.Get()) bar->Regist(chair);
}

void SushibarInteraction::Initialize(bool open) {
    ObjectInteraction::Initialize(open);
    // The chef seat is set up closed or open, so its knife and pile are ready when it opens.
    if (sakanova::ChefSeat* chef = m_chefSeat.Get()) chef->Initialize();
    if (!open) return;
    // Restored: the level is set as it was, without growing the bar or raising dust.
    if (Sushibar* bar = m_sushibar.Get()) bar->SetLv(m_sushibarUpgradeLv);
    RegistSeats();
}

void SushibarInteraction::OpenAnimation(bool init) {
    ObjectInteraction::OpenAnimation(init);
    RegistSeats();
    // Bought: the bar grows (only ever upwards) once its new seats are in place.
    if (Sushibar* bar = m_sushibar.Get()) bar->SetSushibarLv(m_sushibarUpgradeLv);
}

}  // namespace sakanova
