#pragma once
// Asks once per player for a rating, and waits until the rating popup is closed.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_Review : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_Review)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_Review>& t);
};

}  // namespace sakanova
