/*
 * Fills the money label and empties both gauges; this overload does not call the inherited one,
 * which takes the followed transform.
 */
#include "game/ui/UIIndicatorVIP.h"

#include "engine/scene/Reflect.h"
#include "game/core/Function.h"

namespace sakanova {

void UIIndicatorVIP::Reflect(engine::FieldTable<UIIndicatorVIP>& t) {
    t.Inherit<UIIndicator>();
}

SAKANOVA_REGISTER_COMPONENT(UIIndicatorVIP)

void UIIndicatorVIP::Initialize(int64_t money) {
    m_moneyText = Function::GetMoneyString(money);
    m_gauge = m_interactionGauge = 0;
}

}  // namespace sakanova
