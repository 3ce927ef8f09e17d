/*
 * Supplies the camera entry with a customer who is sitting at the bar; the waiting, the glide and
 * the success are the base class's work.
 */
#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_EnterChairNpc)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CameraMoveEnterNpc, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CameraMove_EnterChairNpc>();
    // If the target has no Sushibar the chair list stays empty and no customer is ever found.
    c->m_sushibar.Reset(g.TargetComponent<Sushibar>());
    return c;
})

void Tutorial_CameraMove_EnterChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t) {
    t.Inherit<Tutorial_CameraMove_ChairNpc>();
}

// The first chair in list order that has a customer.
CustomerContoller* Tutorial_CameraMove_EnterChairNpc::FindCustomer() {
    // List order decides, not who sat down first: with chair 0 empty and chairs 1 and 2 taken, the
    // customer of chair 1 is returned. One already seated at the start counts too.
    for (ChairSeat* chair : m_chairSeatList)
        if (CustomerContoller* customer = chair ? chair->Customer.Get() : nullptr) return customer;
    return nullptr;
}

}  // namespace sakanova
