#pragma once
// The routes of a buffet restaurant: on top of the plain routes, the chain of line slots past
// the buffet chefs and its exit slots.
#include <vector>

#include "game/characters/PathController.h"

namespace sakanova {

class BuffetLine;

class PathController_Buffet : public PathController {
    SAKANOVA_COMPONENT(PathController_Buffet)
  public:
    // One exit slot per buffet chef number (index n − 1 when chef n is the highest open one).
    std::vector<engine::ObjectRef<BuffetLine>> m_lastBuffetLines;

    // The exit slot numbered `no`, or none.
    BuffetLine* GetLastBuffetLine(int no) const;

    static void Reflect(engine::FieldTable<PathController_Buffet>& t);
};

}  // namespace sakanova
