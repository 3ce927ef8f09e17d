#pragma once
// An arrow at a pay-to-open spot until it is open.
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class PayToOpen;

class Tutorial_GuideArrow_PayToOpen : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_PayToOpen)
  public:
    engine::ObjectRef<PayToOpen> m_payToOpen;

    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_PayToOpen>& t);
};

}  // namespace sakanova
