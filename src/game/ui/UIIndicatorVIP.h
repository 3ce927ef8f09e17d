#pragma once
// The indicator over a VIP guest: the sum he pays, the gauge of his visit and the gauge that
// fills while the boss serves him.
#include <string>

#include "game/ui/UIIndicator.h"

namespace sakanova {

class UIIndicatorVIP : public UIIndicator {
    SAKANOVA_COMPONENT(UIIndicatorVIP)
  public:
    UIIndicatorVIP() { offset = 150; }

    static void Reflect(engine::FieldTable<UIIndicatorVIP>& t);

    // The money label shows `money`; both gauges start empty.
    void Initialize(int64_t money);
    // The money label shows `money`, the gauges stay as they are.
    void SetMoney(int64_t money);
    using UIIndicator::Initialize;
    void SetGauge(float fill) { m_gauge = fill; }
    void SetInteractionGauge(float fill) { m_interactionGauge = fill; }

    float Gauge() const { return m_gauge; }
    float InteractionGauge() const { return m_interactionGauge; }
    const std::string& MoneyText() const { return m_moneyText; }
    static constexpr const char* kPicture = "Texture/VIP";

  private:
    float m_gauge = 0, m_interactionGauge = 0;
    std::string m_moneyText;
    int64_t m_money = -1;
};

}  // namespace sakanova
