#pragma once
// A route authored in a stage: its points in walking order.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class PathData {
  public:
    std::vector<engine::ObjectRef<engine::Transform>> Routes;
};

}  // namespace sakanova
