#pragma once
// A field whose crops grow by playing their growing clip: the clip's "Grow" event says the
// crop is ripe, and a harvested crop's "Grow" trigger plays the clip again. The clip's speed
// is set so that one run takes the field's grow time (shorter under a boost).
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/stations/Farm.h"

namespace sakanova {

namespace engine {
class Animator;
}

class Farm_Radish : public Farm {
    SAKANOVA_COMPONENT(Farm_Radish)
  public:
    std::string m_animationClip = "grow";                          // the growing clip
    float m_speed = 1;                                             // the boost factor
    float m_growFrame = 1;                                         // clip length / grow time
    std::vector<engine::ObjectRef<engine::Animator>> m_animators;  // per crop, in crop order

    void Initialize() override;
    // The clip of crop `no` raised `eventName`; only "Grow" ripens it.
    void GrowUp(int no, const std::string& eventName);
    using Farm::GrowUp;
    void Pickup(PickupObject* crop) override;

    static void Reflect(engine::FieldTable<Farm_Radish>& t);

  protected:
    void SetSpeed(float speed) override;
};

}  // namespace sakanova
