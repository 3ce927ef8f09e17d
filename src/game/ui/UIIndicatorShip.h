#pragma once
// The indicator over the tuna ship: the gauge of its stay, the gauge that fills while the boss
// waits at the port, and whether the tuna is free or costs a video.
#include "game/ui/UIIndicator.h"

namespace sakanova {

class UIIndicatorShip : public UIIndicator {
    SAKANOVA_COMPONENT(UIIndicatorShip)
  public:
    UIIndicatorShip() { offset = 150; }

    static void Reflect(engine::FieldTable<UIIndicatorShip>& t);

    // Follows the ship; both gauges start empty.
    void Initialize(engine::Transform* followed) override;
    void SetGauge(float fill) { m_gauge = fill; }
    void SetInteractionGauge(float fill) { m_interactionGauge = fill; }
    // The free look (m_freeObject) when free, the video badge (m_adsObject) otherwise.
    void SetPrice(bool free) { m_free = free; }

    float Gauge() const { return m_gauge; }
    float InteractionGauge() const { return m_interactionGauge; }
    bool FreeShown() const { return m_free; }
    bool AdsShown() const { return !m_free; }
    static constexpr const char* kPicture = "Texture/Ship";

  private:
    float m_gauge = 0, m_interactionGauge = 0;
    bool m_free = false;
};

}  // namespace sakanova
