/*
 * Runs one tuna through its life on the table. Adding it sets the full slice count, each cut sets
 * a lower one, and at zero it leaves the list but is remembered as remains. The next tuna added
 * sends those remains back to the pickup manager. Every count change passes through SetTunaCount,
 * which keeps the display, the list and the save in step.
 */
#include "game/stacks/TunaStack.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/PickupObject_Tuna.h"
#include "game/stacks/StationSound.h"
#include "game/stations/Sushibar.h"
#include "game/stations/Sushibar_TableTuna.h"

namespace sakanova {

void TunaStack::Reflect(engine::FieldTable<TunaStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_audio", &TunaStack::m_audio);
    t.Field("m_audioStartTime", &TunaStack::m_audioStartTime);
}

SAKANOVA_REGISTER_COMPONENT(TunaStack)

void TunaStack::Initialize(Sushibar_TableTuna* table) {
    m_sushibarTuna = table;
}

void TunaStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    if (PickupObject* remains = m_remainsTuna.Get())
        PickupObjectManager::instance()->ReturnPickupObject(remains, true);
    m_remainsTuna = nullptr;
    stackList.push_back(item);
    PutInSlot(item, StackBase(), direct);  // one tuna at a time, on the base point
    SetTunaCount(VariableManager::instance()->TunaPieceCount);
}

// Unlike the base version, this leaves the tuna in the list, so repeated calls return the same
// one.
PickupObject* TunaStack::GetTuna() {
    for (auto it = stackList.rbegin(); it != stackList.rend(); ++it)
        if (*it && (*it)->PickupObjectType() == PickupObjectType::Tuna) return *it;
    return nullptr;
}

void TunaStack::SetTunaCount(int count) {
    m_remainTunaCount = count;
    PickupObject* tuna = GetTuna();
    if (auto* whole = dynamic_cast<PickupObject_Tuna*>(tuna)) whole->SetPieceCount(std::max(count, 0));
    // Leaving the list turns Max() false, which makes room for the next tuna.
    if (count <= 0 && tuna) {
        std::erase(stackList, tuna);
        m_remainsTuna = tuna;  // stays in place, bare, until the next tuna comes
    }
    UserDataManager* user = UserDataManager::TryInstance();
    // Nothing is saved until Initialize has set the table, whose number is the save key.
    if (Sushibar_TableTuna* table = m_sushibarTuna.Get(); table && user) user->SetTunaPiece(table->No, count);
}

void TunaStack::PlayDropSound() {
    StationSound::Play(m_audio);
}

}  // namespace sakanova
