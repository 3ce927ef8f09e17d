#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"

#include "game/characters/CustomerContoller.h"
#include "game/seating/ChairSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_EnterChairNpc)

void Tutorial_CameraMove_EnterChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t) {
    t.Inherit<Tutorial_CameraMove_ChairNpc>();
}

// The first chair in list order that has a customer.
CustomerContoller* Tutorial_CameraMove_EnterChairNpc::FindCustomer() {
    for (ChairSeat* chair : m_chairSeatList)
        if (CustomerContoller* customer = chair ? chair->Customer.Get() : nullptr) return customer;
    return nullptr;
}

}  // namespace sakanova
