#pragma once
// Later ships ask for a video: the free first tuna has been used.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_PortFreeEnd : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_PortFreeEnd)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_PortFreeEnd>& t);
};

}  // namespace sakanova
