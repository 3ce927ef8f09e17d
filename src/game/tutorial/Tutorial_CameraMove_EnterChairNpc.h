#pragma once
// The camera glides to the first customer who sits down at a bar.
#include "game/tutorial/Tutorial_CameraMove_ChairNpc.h"

namespace sakanova {

class Tutorial_CameraMove_EnterChairNpc : public Tutorial_CameraMove_ChairNpc {
    SAKANOVA_COMPONENT(Tutorial_CameraMove_EnterChairNpc)
  public:
    static void Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t);

  protected:
    CustomerContoller* FindCustomer() override;
};

}  // namespace sakanova
