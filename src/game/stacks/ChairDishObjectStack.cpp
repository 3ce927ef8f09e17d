/*
 * Keeps one chair's pile of dirty plates in step with the save and with its thought bubble. Adding
 * and picking up both go through ObjectStack first and then write the new count under the chair's
 * number. The bubble is raised inside Max(), when the pile is found full, and taken down by the
 * next pickup; m_think remembers in between that it is showing.
 */
#include "game/stacks/ChairDishObjectStack.h"

#include "engine/scene/Reflect.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StationSound.h"
#include "game/ui/UIIndicatorController.h"

namespace sakanova {

void ChairDishObjectStack::Reflect(engine::FieldTable<ChairDishObjectStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_parentChair", &ChairDishObjectStack::m_parentChair);
    t.Field("m_audio", &ChairDishObjectStack::m_audio);
    t.Field("m_audioStartTime", &ChairDishObjectStack::m_audioStartTime);
}

SAKANOVA_REGISTER_COMPONENT(ChairDishObjectStack)

int ChairDishObjectStack::MaxCount() {
    return VariableManager::instance()->ChairDishMaxCount;
}

bool ChairDishObjectStack::Max() const {
    bool full = StackCount() >= MaxCount();
    // m_think is mutable so that this const query can raise the bubble; the empty test keeps
    // repeated calls on a full pile from showing it again.
    if (full && m_think.empty()) {
        m_think = "DishStack";
        UIIndicatorController::ShowThink(transform(), "DishStack", true);
    }
    return full;
}

void ChairDishObjectStack::Initialize() {
    UserDataManager* user = UserDataManager::TryInstance();
    ChairSeat* chair = m_parentChair.Get();
    if (!user || !chair) return;
    int saved = user->GetDishCount(chair->No());
    PickupObjectManager* pool = PickupObjectManager::instance();
    // The base AddStack is called directly, because this class's own would write the partly
    // restored count over the saved one after each plate.
    for (int i = 0; i < saved; ++i)
        if (PickupObject* plate = pool->CreatePickupObject(PickupObjectType::Dish))
            ObjectStack::AddStack(plate, true);
}

void ChairDishObjectStack::SaveCount() {
    UserDataManager* user = UserDataManager::TryInstance();
    if (ChairSeat* chair = m_parentChair.Get(); chair && user) user->SetDishCount(chair->No(), StackCount());
}

void ChairDishObjectStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    ObjectStack::AddStack(item, direct);
    SaveCount();
}

void ChairDishObjectStack::Pickup(PickupObject* item, WorkerController* worker) {
    if (!item || !worker) return;
    ObjectStack::Pickup(item, worker);
    SaveCount();
    if (!m_think.empty()) UIIndicatorController::ShowThink(transform(), "DishStack", false);
    m_think.clear();
    StationSound::Play(m_audio);
}

}  // namespace sakanova
