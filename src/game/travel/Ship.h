#pragma once
// The tuna ship: a one-item pile that sails into the port and hands its tuna to the boss.
#include "game/stacks/Stack.h"

namespace sakanova {

class Ship : public Stack {
    SAKANOVA_COMPONENT(Ship)
  public:
    bool m_free = false;  // this ship's tuna needs no video

    using Stack::Initialize;  // the pile's own start stays callable
    void Initialize(bool free) { m_free = free; }

    static void Reflect(engine::FieldTable<Ship>& t);
};

}  // namespace sakanova
