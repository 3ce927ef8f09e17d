/*
 * Supplies the camera entry with a customer who has just left his chair. Begin records who sits
 * where, and FindCustomer compares that record with the chairs each frame. The two lists run in
 * parallel by index.
 */
#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_ExitChairNpc)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CameraMoveExitNpc, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CameraMove_ExitChairNpc>();
    c->m_sushibar.Reset(g.TargetComponent<Sushibar>());
    return c;
})

void Tutorial_CameraMove_ExitChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_ExitChairNpc>& t) {
    t.Inherit<Tutorial_CameraMove_ChairNpc>();
}

// A missing chair still gets an empty slot, because FindCustomer uses the same index for both
// lists.
void Tutorial_CameraMove_ExitChairNpc::Begin() {
    m_enterCustomerList.clear();
    for (ChairSeat* chair : m_chairSeatList)
        m_enterCustomerList.emplace_back(chair ? chair->Customer.Get() : nullptr);
}

// The first customer seen sitting who has left the chair; a chair empty at the start remembers
// the first customer who sits on it.
CustomerContoller* Tutorial_CameraMove_ExitChairNpc::FindCustomer() {
    for (size_t i = 0; i < m_chairSeatList.size(); ++i) {
        ChairSeat* chair = m_chairSeatList[i];
        CustomerContoller* now = chair ? chair->Customer.Get() : nullptr;
        CustomerContoller* seen = m_enterCustomerList[i].Get();
        if (!seen) {
            if (now) m_enterCustomerList[i] = now;
            continue;
        }
        // Also true when someone else has the chair by now: if A was remembered and B sits there,
        // A is returned.
        if (now != seen) return seen;
    }
    return nullptr;
}

}  // namespace sakanova
