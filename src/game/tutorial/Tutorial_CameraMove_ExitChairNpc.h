#pragma once
// The camera glides to the first customer who gets up from a bar.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/tutorial/Tutorial_CameraMove_ChairNpc.h"

namespace sakanova {

class Tutorial_CameraMove_ExitChairNpc : public Tutorial_CameraMove_ChairNpc {
    SAKANOVA_COMPONENT(Tutorial_CameraMove_ExitChairNpc)
  public:
    std::vector<engine::ObjectRef<CustomerContoller>> m_enterCustomerList;  // same order as the chairs

    static void Reflect(engine::FieldTable<Tutorial_CameraMove_ExitChairNpc>& t);

  protected:
    void Begin() override;
    CustomerContoller* FindCustomer() override;
};

}  // namespace sakanova
