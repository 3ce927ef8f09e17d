#pragma once
// A field whose crops grow by playing their growing clip.
#include <string>

#include "game/stations/Farm.h"

namespace sakanova {

class Farm_Radish : public Farm {
    SAKANOVA_COMPONENT(Farm_Radish)
  public:
    std::string m_animationClip;  // the growing clip
    float m_speed = 1;

    static void Reflect(engine::FieldTable<Farm_Radish>& t);
};

}  // namespace sakanova
