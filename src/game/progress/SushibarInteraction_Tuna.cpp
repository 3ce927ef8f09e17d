/*
 * Gives a bar section a chef of its own. Restoring an open section and buying a closed one both
 * run the base class's step first and then GenerateChef, which hires a cooking figure, binds it to
 * the section's chef seat and stands it there. The stored chef reference keeps the two paths from
 * hiring twice.
 */
#include "game/progress/SushibarInteraction_Tuna.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

void SushibarInteraction_Tuna::Reflect(engine::FieldTable<SushibarInteraction_Tuna>& t) {
    t.Inherit<SushibarInteraction>();
}

SAKANOVA_REGISTER_COMPONENT(SushibarInteraction_Tuna)

void SushibarInteraction_Tuna::Initialize(bool open) {
    SushibarInteraction::Initialize(open);
    if (open) GenerateChef();
}

void SushibarInteraction_Tuna::OpenAnimation(bool init) {
    SushibarInteraction::OpenAnimation(init);
    GenerateChef();
}

void SushibarInteraction_Tuna::GenerateChef() {
    if (m_tunaChef.Get()) return;
    NPCGenerateManager* generator = NPCGenerateManager::TryInstance();
    HumanController* figure = generator ? generator->HireNPC(CharacterType::Cooking, false) : nullptr;
    auto* chef = dynamic_cast<HireWorkerController*>(figure);
    if (!chef) {
        engine::Log::Write("SushibarInteraction_Tuna : no chef figure for " + gameObject()->name());
        return;
    }
    // Stored before the seat is looked up, so a section without a chef seat still counts as
    // staffed and a later call hires nobody else.
    m_tunaChef = chef;
    chef->Initialize(transform());
    sakanova::ChefSeat* seat = ChefSeat();
    chef->SetFixSeat(seat);
    if (!seat) return;
    // A seat with no NPC point of its own lends its own transform instead.
    engine::Transform* point = seat->NPCTransform() ? seat->NPCTransform() : seat->transform();
    chef->SetPosition(point->position(), point->rotation());
}

}  // namespace sakanova
