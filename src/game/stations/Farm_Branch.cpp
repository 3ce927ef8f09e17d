#include "game/stations/Farm_Branch.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Farm_Branch::Reflect(engine::FieldTable<Farm_Branch>& t) {
    t.Inherit<Farm>();
}

SAKANOVA_REGISTER_COMPONENT(Farm_Branch)

}  // namespace sakanova
