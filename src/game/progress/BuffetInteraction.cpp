/*
 * Connects a section's chef seat to its sushi bar and gives the bar its level, either in
 * Initialize for a section that starts open or in OpenAnimation when it opens.
 */
#include "game/progress/BuffetInteraction.h"

#include "engine/scene/Reflect.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BuffetInteraction)

void BuffetInteraction::Reflect(engine::FieldTable<BuffetInteraction>& t) {
    t.Inherit<ObjectInteraction>();
    t.Field("m_chefSeat", &BuffetInteraction::m_chefSeat);
    t.Field("m_sushibar", &BuffetInteraction::m_sushibar);
    t.Field("m_sushibarNo", &BuffetInteraction::m_sushibarNo);
    t.Field("m_sushibarUpgradeLv", &BuffetInteraction::m_sushibarUpgradeLv);
}

sakanova::ChefSeat* BuffetInteraction::ChefSeat() const {
    return m_chefSeat.Get();
}

void BuffetInteraction::Initialize(bool open) {
    ObjectInteraction::Initialize(open);
    sakanova::ChefSeat* chef = m_chefSeat.Get();
    // Done before the check on open, so the seat of a closed section is initialised too.
    if (chef) chef->Initialize();
    if (!open) return;
    Sushibar* bar = m_sushibar.Get();
    if (!bar) return;
    bar->SetLv(m_sushibarUpgradeLv);
    if (chef) bar->Regist(chef);
}

void BuffetInteraction::OpenAnimation(bool init) {
    ObjectInteraction::OpenAnimation(init);
    Sushibar* bar = m_sushibar.Get();
    if (!bar) return;
    // A section initialised as closed has not registered its seat yet. Without a seat, the bar
    // still gets its level.
    if (sakanova::ChefSeat* chef = m_chefSeat.Get()) bar->Regist(chef);
    bar->SetSushibarLv(m_sushibarUpgradeLv);
}

}  // namespace sakanova
