#include "game/stations/Farm.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Farm)

void Farm::Reflect(engine::FieldTable<Farm>& t) {
    t.Field("m_crops", &Farm::m_crops);
    t.Field("m_farmStack", &Farm::m_farmStack);
    t.Field("m_growUpTime", &Farm::m_growUpTime);
}

}  // namespace sakanova
