#pragma once
// An arrow at a pay-to-open spot until it is open.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class PayToOpen;

class Tutorial_GuideArrow_PayToOpen : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_PayToOpen)
  public:
    engine::ObjectRef<PayToOpen> m_payToOpen;

    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_PayToOpen>& t);
};

}  // namespace sakanova
