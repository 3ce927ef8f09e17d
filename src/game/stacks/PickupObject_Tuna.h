#pragma once
// A whole tuna: an item whose slices are shown one fewer each time a chef cuts one off.
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

class PickupObject_Tuna : public PickupObject {
    SAKANOVA_COMPONENT(PickupObject_Tuna)
  public:
    std::vector<engine::ObjectRef<engine::GameObject>> m_pieces;

    // Shows `count` slices — the last ones of the array — and hides the rest.
    void SetPieceCount(int count);

    static void Reflect(engine::FieldTable<PickupObject_Tuna>& t);
};

}  // namespace sakanova
