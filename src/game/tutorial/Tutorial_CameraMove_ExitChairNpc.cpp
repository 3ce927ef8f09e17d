#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"

#include "game/characters/CameraFollow.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PlayerController.h"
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
    t.Inherit<Tutorial>();
    t.Field("m_sushibar", &Tutorial_CameraMove_ExitChairNpc::m_sushibar);
}

void Tutorial_CameraMove_ExitChairNpc::Execute() {
    const Sushibar* bar = m_sushibar.Get();
    m_chairSeatList = bar ? bar->ChairList : std::vector<ChairSeat*>{};
    m_enterCustomerList.clear();
    for (ChairSeat* chair : m_chairSeatList)
        m_enterCustomerList.emplace_back(chair ? chair->Customer.Get() : nullptr);
    m_target = nullptr;
    SetEnabled(true);
}

// Shows the first customer seen sitting who gets up; the stick stays held for the moves that
// follow.
void Tutorial_CameraMove_ExitChairNpc::Update() {
    CameraFollow* camera = CameraFollow::TryInstance();
    if (m_target.Get()) {
        if (camera && camera->Target() == m_target.Get()) return;
        SetEnabled(false);
        Success();
        return;
    }
    for (size_t i = 0; i < m_chairSeatList.size(); ++i) {
        ChairSeat* chair = m_chairSeatList[i];
        CustomerContoller* now = chair ? chair->Customer.Get() : nullptr;
        CustomerContoller* seen = m_enterCustomerList[i].Get();
        if (!seen) {
            if (now) m_enterCustomerList[i] = now;
            continue;
        }
        if (now == seen) continue;
        m_target = seen->transform();
        FollowThenSucceed(seen->transform());
        return;
    }
}

void Tutorial_CameraMove_ExitChairNpc::StepEnded() {
    if (!enabled()) return;
    SetEnabled(false);
    if (!m_target.Get()) return;
    // Nothing of this step will bring the camera back: the boss gets it and his stick again.
    GiveCameraBackToPlayer();
}

}  // namespace sakanova
