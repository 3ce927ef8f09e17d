#pragma once
// Which piles feed which, for the stage's serving staff: per carried kind, the piles items
// are taken from and the piles they are brought to. (First cut: the editor values; balancing
// the workers joins with the serving staff.)
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "game/characters/ServingData.h"

namespace sakanova {

class ServingController : public engine::Component {
    SAKANOVA_COMPONENT(ServingController)
  public:
    std::vector<ServingData> servingDatas;

    virtual void Initialize() {}

    static void Reflect(engine::FieldTable<ServingController>& t);
};

}  // namespace sakanova
