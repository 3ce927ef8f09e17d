#pragma once
// A field whose crops grow by scaling up from nothing.
#include "game/stations/Farm.h"

namespace sakanova {

class Farm_Branch : public Farm {
    SAKANOVA_COMPONENT(Farm_Branch)
  public:
    float m_speed = 1;

    static void Reflect(engine::FieldTable<Farm_Branch>& t);
};

}  // namespace sakanova
