/*
 * Holds what the kinds of field share: the link to the pile, the lookup of a crop's place and the
 * boost. Ripe crops go to the pile through GrowUp, and the pile reports a harvest back through
 * Pickup. How a crop grows in between is left to the derived classes.
 */
#include "game/stations/Farm.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/core/BuffManager.h"
#include "game/stacks/FarmObjectStack.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Farm)

void Farm::Reflect(engine::FieldTable<Farm>& t) {
    t.Field("m_crops", &Farm::m_crops);
    t.Field("m_farmStack", &Farm::m_farmStack);
    t.Field("m_growUpTime", &Farm::m_growUpTime);
}

FarmObjectStack* Farm::FarmStack() const {
    return m_farmStack.Get();
}

void Farm::Initialize() {
    m_init = true;
    if (FarmObjectStack* pile = m_farmStack.Get()) {
        // The pile gets one slot per crop place before it is set up. Pickup is virtual, so the
        // callback reaches the derived field.
        pile->m_slotCount = static_cast<int>(m_crops.size());
        pile->Initialize([this](PickupObject* crop) { Pickup(crop); });
    }
    if (RipeAtOnce()) LogRipeAtOnce();
}

void Farm::GrowUp(PickupObject* crop) {
    if (FarmObjectStack* pile = m_farmStack.Get(); pile && crop) pile->AddStack(crop, true);
}

int Farm::CropIndex(const PickupObject* crop) const {
    for (size_t i = 0; i < m_crops.size(); ++i)
        if (m_crops[i].Get() == crop) return static_cast<int>(i);
    return -1;
}

void Farm::LogRipeAtOnce() {
    if (m_ripeAtOnceLogged) return;
    m_ripeAtOnceLogged = true;
    engine::Log::Write("Farm : m_growUpTime 0 on '" + gameObject()->name() + "', its crops are ripe at once");
}

void Farm::OnEnable() {
    BuffManager* buff = BuffManager::TryInstance();
    if (!buff) return;
    // Takes the boost in force now; the receiver below handles later changes.
    SetSpeed(buff->GetBuffAbility(BuffType::Boost));
    // Removing first keeps a field that is enabled again from being registered twice.
    buff->RemoveBuffReceiver(this);
    buff->AddBuffReceiver(this, [this](BuffType type, float value) {
        if (type == BuffType::Boost) SetSpeed(value);
    });
}

void Farm::OnDestroy() {
    // The receiver captured `this`, so it must not outlive the field.
    if (BuffManager* buff = BuffManager::TryInstance()) buff->RemoveBuffReceiver(this);
}

}  // namespace sakanova
