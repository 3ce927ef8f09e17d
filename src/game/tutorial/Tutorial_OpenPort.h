#pragma once
// Opens the port: the first ship comes.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenPort : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenPort)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_OpenPort>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
