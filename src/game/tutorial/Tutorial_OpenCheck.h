#pragma once
// Waits until a pay-to-open spot is open.
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class PayToOpen;

class Tutorial_OpenCheck : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenCheck)
  public:
    engine::ObjectRef<PayToOpen> m_target;

    void Execute() override { SetEnabled(true); }
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_OpenCheck>& t);
};

}  // namespace sakanova
