#pragma once
// A field whose crops grow by scaling up from nothing; a ripe crop stands at full size until
// a carrier takes its copy, then grows again from nothing. Growth is not saved.
#include <vector>

#include "game/stations/Farm.h"

namespace sakanova {

class Farm_Branch : public Farm {
    SAKANOVA_COMPONENT(Farm_Branch)
  public:
    std::vector<float> m_growUpTimes;  // seconds grown, per crop
    std::vector<bool> m_growUp;        // ripe, per crop
    float m_speed = 1;                 // the boost factor

    void Initialize() override;
    void Pickup(PickupObject* crop) override;
    void Update() override;

    static void Reflect(engine::FieldTable<Farm_Branch>& t);

  protected:
    void SetSpeed(float speed) override { m_speed = speed; }
};

}  // namespace sakanova
