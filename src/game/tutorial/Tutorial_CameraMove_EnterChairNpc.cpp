#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"

#include "game/characters/CameraFollow.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PlayerController.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_EnterChairNpc)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CameraMoveEnterNpc, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CameraMove_EnterChairNpc>();
    c->m_sushibar.Reset(g.TargetComponent<Sushibar>());
    return c;
})

void Tutorial_CameraMove_EnterChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_sushibar", &Tutorial_CameraMove_EnterChairNpc::m_sushibar);
}

void Tutorial_CameraMove_EnterChairNpc::Execute() {
    const Sushibar* bar = m_sushibar.Get();
    m_chairSeatList = bar ? bar->ChairList : std::vector<ChairSeat*>{};
    m_target = nullptr;
    SetEnabled(true);
}

void Tutorial_CameraMove_EnterChairNpc::StepEnded() {
    if (!enabled()) return;
    SetEnabled(false);
    // Its step is over: it must not take the camera from the boss later, and if it already
    // has, nothing of this step will give it back.
    if (!m_target.Get()) return;
    GiveCameraBackToPlayer();
}

// Shows the first customer to sit down; the stick stays held for the moves that follow.
void Tutorial_CameraMove_EnterChairNpc::Update() {
    CameraFollow* camera = CameraFollow::TryInstance();
    if (m_target.Get()) {
        if (camera && camera->Target() == m_target.Get()) return;
        SetEnabled(false);
        Success();
        return;
    }
    for (ChairSeat* chair : m_chairSeatList) {
        CustomerContoller* customer = chair ? chair->Customer.Get() : nullptr;
        if (!customer) continue;
        m_target = customer->transform();
        FollowThenSucceed(customer->transform());
        return;
    }
}

}  // namespace sakanova
