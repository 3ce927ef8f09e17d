#include "game/characters/ServingController.h"

#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ServingController)

void ServingController::Reflect(engine::FieldTable<ServingController>& t) {
    t.StructList("servingDatas", &ServingController::servingDatas, [](engine::FieldTable<ServingData>& s) {
        s.Field("Type", &ServingData::Type);
        s.Field("PullStacks", &ServingData::PullStacks);
        s.Field("PushStacks", &ServingData::PushStacks);
    });
}

}  // namespace sakanova
