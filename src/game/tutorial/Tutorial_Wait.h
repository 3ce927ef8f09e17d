#pragma once
// Waits a number of seconds.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_Wait : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_Wait)
  public:
    float m_waitTime = 0;

    void Execute() override;

    static void Reflect(engine::FieldTable<Tutorial_Wait>& t);
};

}  // namespace sakanova
