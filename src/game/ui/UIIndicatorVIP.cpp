/*
 * Keeps a VIP guest's sum as ready label text, rebuilt only when the sum changes.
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
    SetMoney(money);
    m_gauge = m_interactionGauge = 0;
}

void UIIndicatorVIP::SetMoney(int64_t money) {
    // The stored sum starts at -1, so a first sum of 0 still writes its text.
    if (money == m_money) return;
    m_money = money;
    m_moneyText = Function::GetMoneyString(money);
}

}  // namespace sakanova
